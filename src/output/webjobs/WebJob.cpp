/*
 * Works out from a job's ID, its kind and the global settings where its files lie, which folders
 * its template may take pictures from, and how its errors are worded. The settings are read from
 * Global at each call, so nothing is cached in the job.
 */
#include "output/webjobs/WebJob.h"

#include "foundation/Global.h"
#include "foundation/Helpers.h"
#include "foundation/Log.h"
#include "host/core/Environment.h"

namespace corvane {

IDFile WebJob::JobsFolderOf(const IDFile& workFolder, JobKind kind) {
    return workFolder.Child(".job").Child(kind == JobKind::kWebSave ? "WebSave" : "WebOut");
}

LinkScope WebJob::TemplateLinks() const {
    const Global& global = Global::Instance();
    LinkScope scope{{workFolder}};
    for (const PMString& folder : {global.GetServerJobFolder(), global.GetServerTemplateFolder()}) {
        if (!folder.empty()) scope.within.emplace_back(folder);
    }
    // These go into the exceptions, since an output folder may lie inside one of the folders
    // allowed above. A setting left empty adds no folder to either list.
    for (const PMString& folder :
         {global.GetServerWebSaveFolder(), global.GetServerWebOutputFolder(), global.GetServerOrderFolder(),
          global.GetServerOutputFolder(), global.GetServerDoneFolder()}) {
        if (!folder.empty()) scope.except.emplace_back(folder);
    }
    return scope;
}

IDFile WebJob::DoneCopy() const {
    return IDFile(Global::Instance().GetServerDoneFolder()).Child(id + ".txt");
}

void WebJob::LogError(const std::string& what) const {
    Log("[ERROR] JOBID:%s %s\n", id.GetUTF8String().c_str(), what.c_str());
}

std::string EntryLine(const IDFile& entry, const std::string& why) {
    return '"' + FileUtils::GetEntryName(entry) + "\" " + why;
}

void WarnOfEntry(const IDFile& entry, const std::string& why) {
    Warn(EntryLine(entry, why));
}

bool IsPlainFileName(const PMString& name) {
    // Both separators are refused on every platform. Only the whole names "." and ".." are
    // refused, so "..a" passes.
    return !name.empty() && name != "." && name != ".." && !name.Contains("/") && !name.Contains("\\");
}

}  // namespace corvane
