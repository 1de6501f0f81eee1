#include "CorvaneModel/Tables.h"
#include "api/StringKeys.h"

namespace corvane {
namespace {

struct Translation {
    const char* key;
    const char* text;
};

constexpr Translation kStrings[] = {
    // The print service
    {kCorvaneServerConnectionFailedStringKey, "The print service could not be reached."},
    {kCorvaneServerNoResponseStringKey, "The print service did not answer."},
};

}  // namespace

void RegisterStrings(ObjectModel& model) {
    for (const auto& [key, text] : kStrings) model.AddTranslation(key, text);
}

}  // namespace corvane
