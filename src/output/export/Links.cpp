#include "output/export/Links.h"

#include <algorithm>
#include <map>
#include <set>

#include "foundation/Global.h"
#include "foundation/Guard.h"
#include "host/core/Environment.h"
#include "host/document/Link.h"
#include "host/document/Walk.h"
#include "output/export/TimedStep.h"

namespace corvane {
namespace {

std::vector<Link*> FileLinks(const IDocument& document) {
    std::vector<Link*> links;
    for (const UIDRef& link : LinksInUse(document)) links.push_back(&link.Get<Link>());
    std::erase_if(links, [](const Link* link) { return link->State() == LinkState::kEmbedded; });
    return links;
}

template <class Things, class Step>
ErrorCode TryEach(const Things& things, Step step) {
    ErrorCode result = kSuccess;
    for (const auto& thing : things) {
        if (const ErrorCode error = ErrorUtils::Report(step(thing))) result = error;
    }
    return result;
}

/// The file's name, with the suffix before its extension.
PMString NameWithSuffix(const IDFile& file, const PMString& suffix) {
    PMString name = FileUtils::GetFileName(file);
    name.Insert(FileUtils::GetBaseFileName(file).Length(), suffix);
    return name;
}

IDFile ProxyOf(const IDFile& file) {
    return file.Parent().Child(NameWithSuffix(file, "_proxy"));
}

Status MoveIfPresent(const IDFile& from, const IDFile& to) {
    if (!FileUtils::DoesFileExist(from)) return {};
    if (FileUtils::DoesFileExist(to)) return Error{to.SystemPath() + ": is in the way of " + from.SystemPath()};
    return FileUtils::MoveFile(from, to);
}

struct Stashed {
    IDFile file;
    IDFile proxy;
};

/// Each file and its proxy, as NUL-terminated paths.
IDFile StashNote() {
    return IDFile(Global::Instance().GetInDesignRecoveryFolder() + "stashed links");
}

Status WriteStashNote(const std::vector<Stashed>& stashed) {
    std::string note;
    for (const auto& [file, proxy] : stashed) note += file.SystemPath() + '\0' + proxy.SystemPath() + '\0';
    return FileUtils::WriteFile(StashNote(), note);
}

std::vector<Stashed> ReadStashNote() {
    const auto note = FileUtils::ReadFile(StashNote());
    if (!note) return {};
    std::vector<std::string> paths;
    for (size_t start = 0, end = 0; (end = note->find('\0', start)) != std::string::npos; start = end + 1) {
        paths.push_back(note->substr(start, end - start));
    }
    std::vector<Stashed> stashed;
    for (size_t at = 0; at + 1 < paths.size(); at += 2) {
        stashed.push_back({IDFile::FromSystemPath(paths[at]), IDFile::FromSystemPath(paths[at + 1])});
    }
    return stashed;
}

/// Where in the folder each linked file goes. No place is given twice, nor one where another of them lies now.
std::map<IDFile, IDFile> PlanCopies(const std::vector<Link*>& links, const PMString& folder) {
    std::set<IDFile> taken;
    for (const Link* link : links) taken.insert(link->File());

    std::map<IDFile, IDFile> targets;
    for (const Link* link : links) {
        const IDFile& source = link->File();
        if (targets.contains(source)) continue;
        IDFile target(folder + FileUtils::GetFileName(source));
        for (int32_t number = 2; target != source && !taken.insert(target).second; ++number) {
            target = IDFile(folder + NameWithSuffix(source, "_" + Decimal(number)));
        }
        targets.emplace(source, target);
    }
    return targets;
}

}  // namespace

ErrorCode EmbedAllLinks(IDocument& document) {
    return TimedStep("EmbedAllLinks -> link embed", [&] {
        return TryEach(FileLinks(document), [](Link* link) {
            link->UpdateState();
            return link->Embed();
        });
    });
}

ErrorCode CopyAndRelinkAllLinks(IDocument& document, const PMString& folder) {
    return TimedStep("Copy and RelinkAllLinks -> relink", [&] {
        const std::vector<Link*> links = FileLinks(document);
        const std::map<IDFile, IDFile> targets = PlanCopies(links, folder);
        return TryEach(links, [&](Link* link) {
            const IDFile& target = targets.at(link->File());
            const Status copied = FileUtils::CopyFile(link->File(), target);
            return copied ? link->Relink(target) : copied;
        });
    });
}

ErrorCode CopyFolderFiles(const PMString& sourceFolder, const PMString& targetFolder) {
    return TryEach(FileUtils::ListFiles(IDFile(sourceFolder)), [&](const IDFile& file) {
        return FileUtils::CopyFile(file, IDFile(targetFolder + FileUtils::GetFileName(file)));
    });
}

ErrorCode StashLinksAsProxy(IDocument& document) {
    std::vector<Stashed> stashed;
    std::set<IDFile> planned;
    for (const Link* link : FileLinks(document)) {
        if (link->State() == LinkState::kNormal && planned.insert(link->File()).second) {
            stashed.push_back({link->File(), ProxyOf(link->File())});
        }
    }
    if (stashed.empty()) return kSuccess;
    // First, or a kill could leave files away that nobody knows of.
    if (const ErrorCode error = ErrorUtils::Report(WriteStashNote(stashed))) return error;
    return TryEach(stashed, [](const Stashed& files) { return MoveIfPresent(files.file, files.proxy); });
}

ErrorCode RestoreLinksFromProxy() {
    // Backwards, since one file's proxy name may be the name of another that was stashed before it.
    std::vector<Stashed> stashed = ReadStashNote();
    std::ranges::reverse(stashed);
    const ErrorCode result = TryEach(stashed, [](const Stashed& files) {
        // Then it was in the way of its proxy, and stayed.
        if (FileUtils::DoesFileExist(files.file)) return Status();
        return MoveIfPresent(files.proxy, files.file);
    });
    if (result == kSuccess) FileUtils::DeleteFile(StashNote());
    return result;
}

ErrorCode UpldateAllResourceState(IDocument& document) {
    return TimedStep("UpldateAllResourceState -> relink", [&] {
        for (Link* link : FileLinks(document)) link->UpdateState();
        return kSuccess;
    });
}

ErrorCode WithLinksAsProxies(IDocument& document, const std::function<ErrorCode()>& exportStep) {
    const ErrorCode result = Guarded(__func__, kFailure, [&] {
        StashLinksAsProxy(document);
        UpldateAllResourceState(document);
        const WarningListener deaf(nullptr);
        return exportStep();
    });
    RestoreLinksFromProxy();
    return result;
}

}  // namespace corvane
