#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

struct FormPart {
    std::string name;
    std::string content;
    /// Empty for a text part.
    std::string fileName;

    bool operator==(const FormPart&) const = default;
    friend void PrintTo(const FormPart& part, std::ostream* out);
};

struct ServiceRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;
    /// In the order in which they were sent.
    std::vector<FormPart> form;

    /// The first part of that name; without one the test fails.
    const FormPart& Part(const std::string& name) const;
};

/// A real HTTP server on loopback that plays the print service. It answers 404 until it is told otherwise.
class PrintService {
public:
    PrintService();
    ~PrintService();

    /// "http://127.0.0.1:<port>" and the path.
    std::string Url(const std::string& path = "") const;
    /// An address that refuses connections.
    static std::string UnreachableUrl(const std::string& path = "");

    /// From now on the path is answered so, for GET and POST.
    void Answer(const std::string& path, std::string body, int status = 200);
    /// The same with HTTP 200, but the connection breaks before the body is complete.
    void BreakOff(const std::string& path, std::string startOfBody);
    /// Sends that many bytes of "한한한…", made as they go.
    void Flood(const std::string& path, size_t bytes, int status = 200);
    /// Answers with HTTP 302 and the address.
    void Redirect(const std::string& path, const std::string& url);
    /// Reads the request and answers nothing.
    void Hang(const std::string& path);
    /// Answers HTTP 200 and then that many bytes a second, without end.
    void Trickle(const std::string& path, size_t bytesPerSecond = 2);

    /// From now on called with each request, before it is answered, on the server's thread.
    void WhenAsked(std::function<void(const ServiceRequest&)> react);

    /// What has arrived so far, oldest first.
    std::vector<ServiceRequest> Requests() const;

private:
    class Server;

    std::unique_ptr<Server> server_;
};

}  // namespace support
