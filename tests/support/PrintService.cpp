#include "support/PrintService.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "support/Process.h"

namespace support {
namespace {

constexpr char kLoopback[] = "127.0.0.1";

struct Script {
    std::string body = "404 Not Found";
    int status = 404;
    bool breaksOff = false;
};

std::string LoopbackUrl(int port, const std::string& path) {
    // A proxy in the developer's environment must not come between a test and its server.
    setenv("no_proxy", kLoopback, /*overwrite=*/1);
    return std::string("http://") + kLoopback + ':' + std::to_string(port) + path;
}

std::vector<FormPart> ReadForm(const httplib::ContentReader& reader) {
    std::vector<FormPart> form;
    reader(
        [&](const httplib::MultipartFormData& part) {
            form.push_back({.name = part.name, .fileName = part.filename});
            return true;
        },
        [&](const char* bytes, size_t count) {
            form.back().content.append(bytes, count);
            return true;
        });
    return form;
}

void Play(const Script& script, httplib::Response& response) {
    response.status = script.status;
    if (!script.breaksOff) return response.set_content(script.body, "text/plain");

    response.set_content_provider(script.body.size() + 1, "text/plain",
                                  [body = script.body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size());
                                      return false;
                                  });
}

}  // namespace

class PrintService::Server {
public:
    Server() {
        using httplib::Request, httplib::Response;
        http_.Get(".*", [this](const Request& request, Response& response) { Serve(request, {}, response); });
        http_.Post(".*", [this](const Request& request, Response& response, const httplib::ContentReader& reader) {
            Serve(request, ReadForm(reader), response);
        });
        port_ = http_.bind_to_any_port(kLoopback);
        thread_ = std::jthread([this] { http_.listen_after_bind(); });
        // A server cannot be stopped before it runs.
        host::Assert(Eventually([this] { return http_.is_running(); }));
    }

    ~Server() { http_.stop(); }

    int Port() const { return port_; }

    void SetScript(const std::string& path, Script script) {
        const std::scoped_lock lock(mutex_);
        scripts_[path] = std::move(script);
    }

    std::vector<ServiceRequest> Requests() {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

    void WhenAsked(std::function<void(const ServiceRequest&)> react) {
        const std::scoped_lock lock(mutex_);
        react_ = std::move(react);
    }

private:
    void Serve(const httplib::Request& request, std::vector<FormPart> form, httplib::Response& response) {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(
            {request.method, request.path, {request.headers.begin(), request.headers.end()}, std::move(form)});
        if (react_) react_(requests_.back());
        Play(scripts_[request.path], response);
    }

    std::mutex mutex_;
    std::map<std::string, Script> scripts_;
    std::function<void(const ServiceRequest&)> react_;
    std::vector<ServiceRequest> requests_;
    httplib::Server http_;
    int port_ = 0;
    std::jthread thread_;
};

void PrintTo(const FormPart& part, std::ostream* out) {
    *out << part.name << " = " << part.fileName << testing::PrintToString(part.content.substr(0, 200));
}

const FormPart& ServiceRequest::Part(const std::string& name) const {
    const auto found = std::ranges::find(form, name, &FormPart::name);
    if (found == form.end()) throw std::out_of_range("the form sent to " + path + " has no part " + name);
    return *found;
}

PrintService::PrintService() : server_(std::make_unique<Server>()) {}

PrintService::~PrintService() = default;

std::string PrintService::Url(const std::string& path) const {
    return LoopbackUrl(server_->Port(), path);
}

std::string PrintService::UnreachableUrl(const std::string& path) {
    // A privileged port, so no other test's server can happen to get it.
    return LoopbackUrl(1, path);
}

void PrintService::Answer(const std::string& path, std::string body, int status) {
    server_->SetScript(path, {std::move(body), status});
}

void PrintService::BreakOff(const std::string& path, std::string startOfBody) {
    server_->SetScript(path, {.body = std::move(startOfBody), .status = 200, .breaksOff = true});
}

void PrintService::WhenAsked(std::function<void(const ServiceRequest&)> react) {
    server_->WhenAsked(std::move(react));
}

std::vector<ServiceRequest> PrintService::Requests() const {
    return server_->Requests();
}

}  // namespace support
