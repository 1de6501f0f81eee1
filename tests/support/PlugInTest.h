#pragma once

#include <map>

#include "support/HostTest.h"

namespace support {

/// Keys of the settings file, with their values as they stand between the quotes.
using Settings = std::map<std::string, std::string>;

/// Writes both configuration files for the standard shop, with `changes` in place of its values or beside them:
///
///   C:\Corvane\   Log, Label, Calendar, Recovery, Order, Order\MakerIcon, Order\TemplateDownload
///   C:\Server\    Job, Template, Work, WebOutput, WebSave, Output, Order, Done; the heartbeat is Job\alive.txt
void WriteConfiguration(const host::IDFile& home, const Settings& changes = {}, const std::string& login = "printer");

/// The standard shop's log files, oldest first; without that shop, those that land in the home folder itself.
std::string ReadLog(const host::IDFile& home);
/// A log's text without the time stamps that start its lines.
std::string WithoutTimeStamps(const std::string& log);

/// A session with the plug-in, at first without any configuration.
class PlugInTest : public HostTest {
protected:
    /// `others` stand in for the product's other plug-ins.
    explicit PlugInTest(const std::vector<host::IPlugIn*>& others = {});

    /// Ends the session and starts another, with the plug-in as if just loaded.
    void Restart();
    /// Writes the standard shop's configuration and restarts.
    void Configure(const Settings& changes = {}, const std::string& login = "printer");
    std::string ReadLog() const { return support::ReadLog(home_.Folder()); }
};

}  // namespace support
