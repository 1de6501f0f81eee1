#include "output/webjobs/WebJob.h"

#include "foundation/Global.h"
#include "foundation/Helpers.h"
#include "foundation/Log.h"

namespace corvane {

IDFile WebJob::DoneCopy() const {
    return IDFile(Global::Instance().GetServerDoneFolder()).Child(id + ".txt");
}

void WebJob::LogError(const PMString& what) const {
    PMString line = id + " " + what;
    RemoveLineBreaks(line);
    RemoveAllChar(line, U'\0');
    Log("[ERROR] JOBID:%s\n", line.GetUTF8String().c_str());
}

bool IsPlainFileName(const PMString& name) {
    return !name.empty() && name != "." && name != ".." && !name.Contains("/") && !name.Contains("\\");
}

}  // namespace corvane
