#pragma once

// The keys of the string table, which is CorvaneModel/Strings.cpp. Each is the plug-in's prefix and its own name.

namespace corvane {

// The print service
constexpr char kCorvaneServerConnectionFailedStringKey[] = "0x1bf400kCorvaneServerConnectionFailedStringKey";
constexpr char kCorvaneServerNoResponseStringKey[] = "0x1bf400kCorvaneServerNoResponseStringKey";

}  // namespace corvane
