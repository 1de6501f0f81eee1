#pragma once

// The web site's side of a job: dropping it into the standard shop's folders, and looking at what is left there.

#include <map>

#include "support/HostTest.h"
#include "support/Pictures.h"

namespace support {

/// Bytes by file name.
using JobFiles = std::map<std::string, std::string>;

/// A file of examples/, such as "card/card.indd".
std::string Example(const std::string& path);

/// On a rendered sheet of the example card.
inline constexpr host::PMPoint kMiddleOfPhoto{host::FromMillimetres(3 + 15.5), host::FromMillimetres(3 + 21)};

/// One record for the example card. The texts stand between the job's quotes as they are.
struct Card {
    std::string name = "홍길동";
    std::string photo = "photo.jpg";
    std::string imageGeometry = "0,0,20,20";
    std::string qr = "https://cards.example/hong";
    std::string document = "card.indd";
    std::string color = "";

    /// A job of the single form.
    std::string Json() const;
};

/// A job of the array form.
std::string CardsJson(const std::vector<Card>& cards);

/// The job as "job.txt", the example card and its photo, with `changes` in their place or beside them.
JobFiles CardJob(const std::string& json = Card().Json(), JobFiles changes = {});

/// A flaw that a job of cards may have: the words of the log's line about it, whether the job still prints, and how
/// it spoils the files of a good job.
struct Flaw {
    const char* words;
    bool prints;
    /// From the records and the files of the job beside its job file.
    JobFiles (*spoil)(std::vector<Card> cards, JobFiles files);
};

/// One of each kind that a shop meets: the job, the template or a picture missing or cut, and values that do not print
/// whole.
extern const std::vector<Flaw> kFlaws;

/// How closely a PDF of cards is looked at: by its text alone, or by its codes and pictures too.
enum class Look { kText, kEverything };

/// Each card on a page of its own, in order, with its name, and looked at fully with its code and its photo of that
/// colour.
void ExpectCards(const host::IDFile& pdf, const std::vector<Card>& cards, const std::vector<Pixel>& photos, Look look);

class Shop {
public:
    static constexpr char kWebSave[] = "WebSave";
    static constexpr char kWebOut[] = "WebOutput";

    explicit Shop(host::IDFile home) : home_(std::move(home)) {}

    /// Something in the server's folder: `shop / "Order/card.pdf"`.
    host::IDFile operator/(const std::string& path) const { return home_.Child("Server/" + path); }

    /// The job's folder, and then its ticket.
    void Drop(const std::string& inbox, const std::string& id, const JobFiles& files = CardJob(),
              const std::string& ticket = "shop\n") const;

    /// The names of the files and folders in one of the server's folders, in order.
    std::vector<std::string> List(const std::string& folder) const;
    /// The log's lines without their time stamps, and with "N" for every elapsed time.
    std::vector<std::string> Log() const;
    /// Those that start with "[ERROR]".
    std::vector<std::string> Errors() const;

private:
    host::IDFile home_;
};

}  // namespace support
