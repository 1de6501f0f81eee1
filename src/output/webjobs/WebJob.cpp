#include "output/webjobs/WebJob.h"

#include "foundation/Global.h"
#include "foundation/Helpers.h"
#include "foundation/Log.h"

namespace corvane {

IDFile WebJob::DoneCopy() const {
    return IDFile(Global::Instance().GetServerDoneFolder()).Child(id + ".txt");
}

void WebJob::LogError(const PMString& what) const {
    Log("[ERROR] JOBID:%s %s\n", id.GetUTF8String().c_str(), what.GetUTF8String().c_str());
}

void WebJob::LogRefusal(const IDFile& entry, const std::string& why) const {
    Log("[ERROR] JOBID:%s \"%s\" %s\n", id.GetUTF8String().c_str(), EntryName(entry).c_str(), why.c_str());
}

std::string EntryName(const IDFile& entry) {
    const std::string& path = entry.SystemPath();
    return path.substr(path.rfind('/') + 1);
}

bool IsPlainFileName(const PMString& name) {
    return !name.empty() && name != "." && name != ".." && !name.Contains("/") && !name.Contains("\\");
}

}  // namespace corvane
