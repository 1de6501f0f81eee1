#include "output/webjobs/WebJob.h"

#include "foundation/Global.h"
#include "foundation/Helpers.h"
#include "foundation/Log.h"
#include "host/core/Environment.h"

namespace corvane {

IDFile WebJob::DoneCopy() const {
    return IDFile(Global::Instance().GetServerDoneFolder()).Child(id + ".txt");
}

void WebJob::LogError(const std::string& what) const {
    Log("[ERROR] JOBID:%s %s\n", id.GetUTF8String().c_str(), what.c_str());
}

std::string EntryName(const IDFile& entry) {
    const std::string& path = entry.SystemPath();
    return path.substr(path.rfind('/') + 1);
}

void WarnOfEntry(const IDFile& entry, const std::string& why) {
    Warn('"' + EntryName(entry) + "\" " + why);
}

bool IsPlainFileName(const PMString& name) {
    return !name.empty() && name != "." && name != ".." && !name.Contains("/") && !name.Contains("\\");
}

}  // namespace corvane
