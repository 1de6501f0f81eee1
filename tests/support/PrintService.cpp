/*
 * Runs a real HTTP server on the loopback address and has it answer, or fail to answer, as a test
 * scripts it. PrintService's methods store a Script for a path; when a request comes, Serve
 * records it, calls the reaction, copies the path's script and hands it to Play, which picks the
 * kind of delivery. The test's thread and the server's share the scripts, requests, reaction and
 * closing flag under one mutex. Destruction wakes the waiting answers before it stops the server.
 */
#include "support/PrintService.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "support/Process.h"

namespace support {
namespace {

constexpr char kLoopback[] = "127.0.0.1";

enum class Delivery { kWhole, kBrokenOff, kFlood, kHang, kTrickle };

// The defaults are the answer for a path without a script, since looking one up in the map creates
// it.
struct Script {
    std::string body = "404 Not Found";
    int status = 404;
    Delivery delivery = Delivery::kWhole;
    /// Of a flood; of a trickle, each second.
    size_t bytes = 0;
    /// Of a redirection.
    std::string location;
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
            // A part's heading comes before its bytes, so `form.back()` is there to append to; a
            // long part's bytes may arrive in several calls.
            form.push_back({.name = part.name, .fileName = part.filename});
            return true;
        },
        [&](const char* bytes, size_t count) {
            form.back().content.append(bytes, count);
            return true;
        });
    return form;
}

void SendBrokenOff(const std::string& startOfBody, httplib::Response& response) {
    // Promises one byte more than it sends, so the client cannot take the body for complete: "abc"
    // is announced as 4 bytes, and returning false then ends the answer.
    response.set_content_provider(startOfBody.size() + 1, "text/plain",
                                  [startOfBody](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(startOfBody.data(), startOfBody.size());
                                      return false;
                                  });
}

void SendFlood(size_t bytes, httplib::Response& response) {
    response.set_content_provider(bytes, "text/plain", [](size_t, size_t length, httplib::DataSink& sink) {
        // Whole characters of three bytes, so that only a limit can cut one.
        static const std::string kPiece = [] {
            std::string piece;
            while (piece.size() < 1 << 20) piece += "한";
            return piece;
        }();
        // The piece goes out again until `bytes` is reached. The last write is cut to what
        // remains, so a total that 3 does not divide ends inside a character.
        return sink.write(kPiece.data(), std::min(length, kPiece.size()));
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
        // Binding here, before the thread starts, makes the port known by the time the constructor
        // ends.
        port_ = http_.bind_to_any_port(kLoopback);
        thread_ = std::jthread([this] { http_.listen_after_bind(); });
        // A server cannot be stopped before it runs.
        host::Assert(Eventually([this] { return http_.is_running(); }));
    }

    ~Server() {
        {
            // The flag changes under the mutex, so a waiter cannot test it and then miss the
            // notification. Answers that hang or trickle must be woken, or the server's thread
            // would wait for them to finish.
            const std::scoped_lock lock(mutex_);
            closing_ = true;
        }
        closingChanged_.notify_all();
        http_.stop();
    }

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
        Script script;
        {
            const std::scoped_lock lock(mutex_);
            // Recorded before the answer goes out, so a test that has seen the answer finds its
            // request in the list.
            requests_.push_back(
                {request.method, request.path, {request.headers.begin(), request.headers.end()}, std::move(form)});
            // The reaction runs with the mutex held: it must not call Requests, WhenAsked or a
            // method that sets a script, which would wait for the same mutex.
            if (react_) react_(requests_.back());
            script = scripts_[request.path];
        }
        // Outside the lock, because WaitUntilClosing takes it again and other requests must get
        // through while one hangs.
        Play(script, response);
    }

    void Play(const Script& script, httplib::Response& response) {
        response.status = script.status;
        if (!script.location.empty()) response.set_header("Location", script.location);
        switch (script.delivery) {
            case Delivery::kWhole: return response.set_content(script.body, "text/plain");
            case Delivery::kBrokenOff: return SendBrokenOff(script.body, response);
            case Delivery::kFlood: return SendFlood(script.bytes, response);
            case Delivery::kHang: WaitUntilClosing(std::chrono::hours(1)); return;
            case Delivery::kTrickle: return Trickle(script.bytes, response);
        }
    }

    void Trickle(size_t bytesPerSecond, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [this, bytesPerSecond](size_t, httplib::DataSink& sink) {
            const std::string bytes(bytesPerSecond, '.');
            // Returning false ends the answer, which happens when the write fails or the server is
            // closing; otherwise the next call sends the next second's bytes.
            return sink.write(bytes.data(), bytes.size()) && !WaitUntilClosing(std::chrono::seconds(1));
        });
    }

    /// True when the server is closing.
    bool WaitUntilClosing(std::chrono::seconds longest) {
        std::unique_lock lock(mutex_);
        return closingChanged_.wait_for(lock, longest, [this] { return closing_; });
    }

    std::mutex mutex_;
    std::map<std::string, Script> scripts_;
    std::function<void(const ServiceRequest&)> react_;
    std::vector<ServiceRequest> requests_;
    bool closing_ = false;
    std::condition_variable closingChanged_;
    httplib::Server http_;
    int port_ = 0;
    // Declared last so that it is destroyed, and thereby joined, first, while the members its
    // handlers use still exist.
    std::jthread thread_;
};

// googletest finds this through the namespace of FormPart. The content is cut to 200 bytes, so a
// large upload does not swamp the message.
void PrintTo(const FormPart& part, std::ostream* out) {
    *out << part.name << " = " << part.fileName << testing::PrintToString(part.content.substr(0, 200));
}

const FormPart& ServiceRequest::Part(const std::string& name) const {
    const auto found = std::ranges::find(form, name, &FormPart::name);
    if (found == form.end()) throw std::out_of_range("the form sent to " + path + " has no part " + name);
    // Refers into this request, which must outlive the use; of parts with the same name it is the
    // first.
    return *found;
}

PrintService::PrintService() : server_(std::make_unique<Server>()) {}

// Defined here, where Server is complete, as `unique_ptr` needs to delete it.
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
    server_->SetScript(path, {.body = std::move(startOfBody), .status = 200, .delivery = Delivery::kBrokenOff});
}

void PrintService::Flood(const std::string& path, size_t bytes, int status) {
    server_->SetScript(path, {.status = status, .delivery = Delivery::kFlood, .bytes = bytes});
}

void PrintService::Redirect(const std::string& path, const std::string& url) {
    server_->SetScript(path, {.body = "", .status = 302, .location = url});
}

void PrintService::Hang(const std::string& path) {
    server_->SetScript(path, {.status = 200, .delivery = Delivery::kHang});
}

void PrintService::Trickle(const std::string& path, size_t bytesPerSecond) {
    server_->SetScript(path, {.status = 200, .delivery = Delivery::kTrickle, .bytes = bytesPerSecond});
}

void PrintService::WhenAsked(std::function<void(const ServiceRequest&)> react) {
    server_->WhenAsked(std::move(react));
}

std::vector<ServiceRequest> PrintService::Requests() const {
    return server_->Requests();
}

}  // namespace support
