/*
 * Checks what the facade sends to its web services and how it reports their failures to the caller
 * and the user. A table runs thirteen operations against a refused connection and five answers,
 * comparing result codes and alerts and searching the output for a leaked password. The remaining
 * tests look closely at single operations: search, template registration, short URLs and the menu
 * board. They prepare an answer, call the facade, and then compare the recorded form parts with
 * the exact JSON expected.
 */
#include <filesystem>

#include "labels/data/LabelTags.h"
#include "labels/metadata/MetaDataMaps.h"
#include "support/FacadeTest.h"

namespace corvane {
namespace {

using namespace support;
using namespace testing;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

using Requests = FacadeTest;

/// What the user is told of a failed request: nothing, the service's answer itself, or one of the host's reasons.
enum class Alert { kNone, kTheAnswer, kUnreachable, kConnectFailed, kNoAnswer, kNotLoaded, kNoData };

// Gives a fragment to look for in the alert, not its full wording. kNone and kTheAnswer fall to
// the default and give an empty text, which would match whatever the alert says, so the caller
// handles both before it asks here.
std::string WordsOf(Alert alert) {
    switch (alert) {
        case Alert::kUnreachable: return "could not be reached";
        case Alert::kConnectFailed: return "Connect failed!";
        case Alert::kNoAnswer: return "did not answer";
        case Alert::kNotLoaded: return "\r\rThe data could not be loaded";
        case Alert::kNoData: return "No response data!";
        default: return {};
    }
}

/// Every file below the folder, read whole.
std::string AllFilesBelow(const IDFile& folder) {
    // The contents are joined without separators or file names, and the order of the directory
    // walk is left open. That is enough for a search for a word that must not occur.
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.SystemPath())) {
        if (entry.is_regular_file()) all += ReadFile(IDFile::FromSystemPath(entry.path().string()));
    }
    return all;
}

// Each operation meets six situations, the columns of the table. Column 0 is the refused
// connection and column n is answers[n - 1], so column 3 is the empty answer with status 200.
TEST_F(Requests, EachFailureOfTheServiceGivesItsResultAndAlertAndNeverShowsThePassword) {
    // A refused connection, and then these answers.
    const struct {
        const char* body;
        int status;
    } answers[] = {
        {"oops", 500}, {"404 Not Found", 404}, {"", 200}, {"", 500}, {R"({"result":"false","why":"error[7]"})", 200}};
    // Five answers and the refused connection make six columns. Another answer needs one more
    // result in each row, because a result left out would silently read as 0, a success.
    constexpr size_t kColumns = std::size(answers) + 1;
    using Url = const PMString&;
    const IDFile file = home_ / "file";
    // Takes the member function as an argument so that the direct order and the cart order run
    // through the same code and differ in that one pointer.
    const auto order = [&](auto submit, Url url, PMString& reply) {
        OrderRecord record{.OrderServiceURL = url};
        return (Facade().*submit)(record, file, reply);
    };
    const auto registration = [&](Url url, PMString& reply) {
        TemplateRegRecord record{.URL = url};
        return Facade().RegisterTemplate(Front().GetUIDRef(), record, reply);
    };
    const auto shortUrl = [&](Url url, PMString&) {
        return Facade().CreateShortURL(Front().GetUIDRef(), {url}, {}, file);
    };

    using enum Alert;
    using Operations = ICorvaneServerModelFacade;
    // In the results 0 is kSuccess and 1 is kFailure. The operations judge answers differently:
    // "plain" takes the body of a 500 or 404 as a success and fails on an empty one, while
    // "search" fails on both statuses but accepts an empty 200. A changed value here means changed
    // behaviour for callers.
    const struct {
        const char* name;
        std::function<ErrorCode(Url, PMString& reply)> request;
        std::array<ErrorCode, kColumns> results;
        // Alerts left out of a row are zero and therefore kNone, so {kUnreachable} stands for an
        // alert on the refused connection and silence on the five answers.
        std::array<Alert, kColumns> alerts;
    } requests[] = {
        {"account",
         [&](Url url, PMString& reply) {
             // This row is the one that carries the password which the checks at the end search
             // for.
             return Facade().CheckAccount({url, "k", "s3cret"}, reply);
         },
         {1, 1, 1, 1, 1, 1},
         {kUnreachable, kNone, kNone, kNoAnswer, kNoAnswer, kNone}},
        {"download",
         [&](Url url, PMString&) { return Facade().DownloadFile(url, "C:\\file"); },
         {1, 1, 1, 0, 1, 0},
         {}},
        {"plain",
         [&](Url url, PMString& reply) { return Facade().RequestURL(url, {}, reply); },
         {1, 0, 0, 1, 1, 0},
         {kUnreachable, kNone, kNone, kNotLoaded, kNotLoaded, kNone}},
        {"post",
         [&](Url url, PMString& reply) { return Facade().HttpPost(url, "", reply); },
         {1, 0, 0, 0, 0, 0},
         {kUnreachable}},
        {"codes",
         [&](Url url, PMString& reply) { return Facade().GetCodes(url, "f", "v", reply); },
         {1, 0, 0, 0, 0, 0},
         {kUnreachable}},
        {"search",
         [&](Url url, PMString& reply) { return Facade().SearchTemplates({url}, reply); },
         {1, 1, 1, 0, 1, 1},
         {kConnectFailed, kNone, kTheAnswer, kNone, kNone, kTheAnswer}},
        {"info",
         [&](Url url, PMString& reply) { return Facade().GetTemplateInfo({url}, reply); },
         {1, 1, 1, 1, 1, 1},
         {kUnreachable, kNone, kTheAnswer, kNoAnswer, kNoAnswer, kNone}},
        {"registration", registration, {1, 1, 1, 1, 1, 1}, {kConnectFailed}},
        {"order",
         [&](Url url, PMString& reply) { return order(&Operations::SubmitOrder, url, reply); },
         {1, 1, 1, 0, 1, 1},
         {kUnreachable, kNone, kTheAnswer, kNone, kNone, kTheAnswer}},
        {"cart",
         [&](Url url, PMString& reply) { return order(&Operations::SubmitOrderToCart, url, reply); },
         {1, 1, 1, 0, 1, 1},
         {kUnreachable, kNone, kTheAnswer, kNone, kNone, kTheAnswer}},
        {"short URL", shortUrl, {1, 1, 1, 1, 1, 1}, {kConnectFailed, kNone, kTheAnswer, kNone, kNone, kTheAnswer}},
        {"store",
         [&](Url url, PMString&) { return Facade().SendStoreInfo({.URL = url}); },
         {1, 1, 1, 0, 1, 0},
         {kConnectFailed, kTheAnswer, kTheAnswer, kNone, kNoData, kNone}},
        {"menu",
         [&](Url url, PMString&) { return Facade().SendStoreMenu({.URL = url}); },
         {1, 1, 1, 0, 1, 0},
         {kConnectFailed, kTheAnswer, kTheAnswer, kNone, kNoData, kNone}},
    };
    // These two collect over the whole table because the alerts and the reply start anew for each
    // request.
    std::vector<std::string> everyAlert;
    std::string everyReply;
    // Capturing lasts until GetCapturedStderr is called, so the two calls must stay paired.
    CaptureStderr();
    for (size_t column = 0; column < kColumns; ++column) {
        // Column 0 has no answer of its own. It borrows the first one, because column - 1 would
        // wrap around to a huge index.
        const auto [body, status] = answers[column == 0 ? 0 : column - 1];
        // Both paths give the same answer, so an operation that asks below the given URL meets the
        // same failure.
        for (const char* path : {"/it", "/it/getCodes"}) service_.Answer(path, body, status);
        for (const auto& [name, request, results, alerts] : requests) {
            SCOPED_TRACE(std::string(name) + (column == 0 ? " with the connection refused" : " on answer ") +
                         (column == 0 ? "" : std::to_string(status) + " \"" + body + "\""));
            // A fresh document keeps one request from seeing what an earlier one closed or stored.
            NewDocument();
            alerts_.clear();
            PMString reply;
            EXPECT_EQ(request(column == 0 ? PrintService::UnreachableUrl("/it") : service_.Url("/it"), reply),
                      results[column]);
            if (alerts[column] == kNone) {
                EXPECT_THAT(alerts_, IsEmpty());
            } else {
                // Exactly one alert is allowed. It must contain the body the service sent or the
                // host's reason, for example "404 Not Found" for a search in column 2.
                EXPECT_THAT(alerts_,
                            ElementsAre(HasSubstr(alerts[column] == kTheAnswer ? body : WordsOf(alerts[column]))));
            }
            // The short URL operation fails in each column, and a failed one must not leave an
            // entry in the document.
            EXPECT_THAT(GetMetaDataMap<ICorvaneMetaDataShortURLSourceData>(Front()), IsEmpty());
            everyAlert.insert(everyAlert.end(), alerts_.begin(), alerts_.end());
            everyReply += reply.GetUTF8String();
        }
    }
    const std::string standardError = GetCapturedStderr();

    // The password goes to the service in its own field, and nowhere else.
    EXPECT_THAT(service_.Requests(), Contains(Field(&ServiceRequest::form, Contains(FormPart{"password", "s3cret"}))));
    // Goes through the recorded requests part by part. The check before it makes sure that the
    // password was sent at all, as this search would otherwise pass without proving anything.
    for (const ServiceRequest& request : service_.Requests()) {
        for (const FormPart& part : request.form) {
            if (part.name != "password") {
                EXPECT_THAT(part.content, Not(HasSubstr("s3cret"))) << part.name;
            }
        }
    }
    EXPECT_THAT(everyAlert, Each(Not(HasSubstr("s3cret"))));
    // Replies, standard error and the files below the home folder are searched as one text.
    EXPECT_THAT(everyReply + standardError + AllFilesBelow(home_.Folder()), Not(HasSubstr("s3cret")));
}

TEST_F(Requests, ASearchSendsEscapedJsonAndAppendsOnlyWhatItFinds) {
    // The name holds quotes, a line break and a backslash. The request below shows the quotes and
    // the backslash escaped and the line break dropped.
    TemplateSearchRequest search{service_.Url("/s"), "key", "G1", "a \"b\"\r\n\\", "T"};
    PMString reply;
    // A search takes this answer as a success that found nothing and leaves the reply alone,
    // whereas GetTemplateInfo reports a failure for it.
    service_.Answer("/s", R"({"result":"empty"})");
    EXPECT_EQ(Facade().SearchTemplates(search, reply), kSuccess);
    EXPECT_EQ(Facade().GetTemplateInfo({search.URL}, reply), kFailure);
    service_.Answer("/s", "[1]");
    // The last two values are the bounds of the range. The first search left them out, and its
    // JSON has no "Range" member.
    search = {search.URL, "key", "G1", "n", "T", "", "A4", "1", "9"};
    EXPECT_EQ(Facade().SearchTemplates(search, reply), kSuccess);

    // Both earlier calls used the same reply, so this also shows that neither of them added to it.
    EXPECT_EQ(reply, "[1]");
    EXPECT_EQ(service_.Requests().front().Part("search").content,
              "{\t\"TemplateName\":\"a \\\"b\\\"\\\\\", \t\"Type\":\"T\", \t\"DocSize\":\"\"}");
    EXPECT_EQ(service_.Requests().back().Part("search").content,
              "{\t\"TemplateName\":\"n\", \t\"Type\":\"T\", \t\"DocSize\":\"A4\",\t\"Range\":[\"1\", \"9\"]}");
}

TEST_F(Requests, ARegistrationUploadsASelfContainedCopyAndClosesTheDocument) {
    service_.Answer("/r", "ok");
    // Registration writes FileSize into this record, so it cannot be constant.
    TemplateRegRecord record{.URL = service_.Url("/r"),
                             .Maker = "M",
                             .HostKey = "K",
                             .Code = "G",
                             .Name = "N",
                             .Detail3 = "matt",
                             .PreviewFile = WriteFile(home_ / "mine.jpg", "my preview")};
    PMString reply;
    const UIDRef document = OpenCard().GetUIDRef();
    // Without the linked photo the copy cannot be made self-contained. Registration must then stop
    // with an alert, send nothing and leave the document open.
    FileUtils::DeleteFile(home_ / "Design/photo.jpg");
    EXPECT_EQ(Facade().RegisterTemplate(document, record, reply), kFailure);
    EXPECT_THAT(alerts_, ElementsAre(HasSubstr("embedded")));
    EXPECT_EQ(Front().GetUIDRef(), document);

    // Putting the file back is enough for the same call to succeed.
    WriteFile(home_ / "Design/photo.jpg", Jpeg(QuarteredBitmap()));
    ASSERT_EQ(Facade().RegisterTemplate(document, record, reply), kSuccess);
    // The successful call closed the document, so the reference no longer leads to one.
    EXPECT_EQ(Facade().RegisterTemplate(document, record, reply), kFailure) << "it is closed";
    // One request for three calls: the two failed ones never reached the service.
    ASSERT_THAT(service_.Requests(), SizeIs(1));
    const ServiceRequest request = service_.Requests().back();
    EXPECT_EQ(request.Part("realfile").fileName, "card.indd");
    EXPECT_THAT(request.Part("realfile").content, HasSubstr("\"embedded\""));
    // FF D8 are the bytes that open a JPEG file.
    EXPECT_THAT(request.Part("thumbnailfile").content, StartsWith("\xFF\xD8"));
    EXPECT_EQ(request.Part("previewfile").content, "my preview");
    // The size must be that of the uploaded copy, whose embedded pictures can make it differ from
    // the file on disk.
    EXPECT_THAT(record.FileSize.GetUTF8String(), HasSubstr(std::to_string(request.Part("realfile").content.size())));
    // The JSON is compared as one exact text, so the tabs, the spaces and the order of members
    // count as well. Measurements have three decimals, and Detail3 comes second in the "Detail"
    // list, behind an empty entry.
    EXPECT_EQ(request.Part("templateinfo").content,
              "{\t\"Code\":\"G\",\t\"HostKey\":\"K\",\t\"Name\":\"N\",\t\"Maker\":\"M\",\t\"Type\":\"\",\t"
              R"("UseApp":{"AppName":"", "AppVersion":"", "UIMajorVersion":""},)"
              "\t\"FileSize\":\"" +
                  record.FileSize.GetUTF8String() +
                  "\",\t"
                  R"("Size":{"Width":"90.000", "Height":"50.000"},)"
                  "\t"
                  R"("Bleed":{"Top":"3.000", "Bottom":"3.000", "Inside":"3.000", "Outside":"3.000"},)"
                  "\t"
                  R"("Detail":["", "matt"]})");
}

TEST_F(Requests, EachShortUrlIsAddedUnderTheNextNumber) {
    const UIDRef document = NewFrontDocument(kSmallPage, 2, 2).GetUIDRef();
    const ShortURLRequest request{service_.Url(), "/u", "", "", "", "", "G1", "", "kim"};
    // Mode 0 uploads both pages and mode 1 a single page. Each round also stores one short URL, so
    // the second round must find number 1 taken.
    for (const int32_t mode : {0, 1}) {
        service_.Answer("/u", "short" + std::to_string(mode));
        ASSERT_EQ(Facade().CreateShortURL(document, request, {.PDFMode = mode}, home_ / "web.pdf"), kSuccess);
        EXPECT_EQ(Uploaded("requestFile1").PageCount(), mode == 1 ? 1 : 2);
    }
    EXPECT_EQ(service_.Requests().back().Part("userName").content, "kim");
    EXPECT_EQ(service_.Requests().back().Part("goodId").content, "G1");
    // The number leads the key: "short0" lies under "1_" and "short1" under "2_", so the second
    // call did not overwrite the first. Both calls together leave six entries.
    EXPECT_THAT(
        GetMetaDataMap<ICorvaneMetaDataShortURLSourceData>(Front()),
        AllOf(SizeIs(6), Contains(Pair("1_kShortURL_URL", "short0")), Contains(Pair("2_kShortURL_URL", "short1"))));
}

TEST_F(Requests, AMenuBoardKeepsItsStoreAndIsSentAsATree) {
    DocumentBuilder build(NewFrontDocument(kSmallPage, 2));
    // Places a text frame labelled "Menu" and tags it with its database, property and content. The
    // tree exists in the parent tag alone, which holds the parent's UID as decimal text; without a
    // parent the default reference is written, as for the groups.
    const auto entry = [&](const char* db, const char* property, const char* content, const UIDRef& parent = {}) {
        const UIDRef item = Label(build.Text({0, 0, 50, 20}, "text"), "Menu");
        SetLabelDb(item, db);
        SetItemLabelTag(tag::kMenuProperty, item, property);
        SetItemLabelTag(tag::kMenuContent, item, content);
        SetItemLabelTag(tag::kMenuParentOrgUID, item, Decimal(int64_t{ToNumber(parent.GetUID())}));
        return item;
    };
    // Database and property are matched regardless of case, but the JSON keeps the property as it
    // was typed, here "GroupMenu".
    const UIDRef soups = entry("Menu", "GroupMenu", "국");
    // The content holds quotes and a tab; in the JSON the quotes are escaped and the tab is gone.
    const UIDRef soup = entry("menu", "name", "\"곰탕\"\t", soups);
    // The price hangs below the dish, not below the group. It is therefore no item of its own but
    // a second member in the object of that dish.
    entry("menu", "price", "9000", soup);
    // A group without dishes is still sent, with an empty "menu_item" list.
    entry("menu", "groupmenu", "밥");
    // Its database is not the menu, so this entry is left out although its parent is a real group.
    entry("other", "name", "no dish", soups);

    StoreMenuMap groups, items;
    Facade().GetStoreMenuGroups(groups);
    Facade().GetStoreMenuItems(soups, items);
    // The second group's reference was not kept, hence the wildcard for its key.
    EXPECT_THAT(groups, ElementsAre(Pair(soups, "국"), Pair(_, "밥")));
    EXPECT_THAT(items, ElementsAre(Key(soup)));

    StoreInfo store{.URL = service_.Url("/m")};
    // A document that has not been given a store yields a failure, not an empty record.
    EXPECT_EQ(Facade().GetStoreInfo(store), kFailure);
    Facade().SetStoreInfo({"", "", "123", "Kim\t's", "8", "02", "Seoul", "9", "22"});
    // Blanking the number on the first page does not lose it: the store is still found, and both
    // requests carry "123".
    SetItemLabelTag(tag::kMenuBusinessLicenseNumber, Front().Pages().front(), "");
    ASSERT_EQ(Facade().GetStoreInfo(store), kSuccess);

    service_.Answer("/m", "ok");
    // The URL set before GetStoreInfo is still in the record, since both requests arrive at "/m".
    EXPECT_EQ(Facade().SendStoreInfo(store), kSuccess);
    EXPECT_EQ(Facade().SendStoreMenu(store), kSuccess);
    // The tab in the store name is removed, so "Kim\t's" is sent as "Kim's".
    EXPECT_EQ(service_.Requests().at(0).Part("jsonTxt").content,
              R"({"saupja_no":"123","store_nm":"Kim's","tel":"02","table_cnt":"8","address":"Seoul",)"
              R"("start_time":"9","end_time":"22"})");
    EXPECT_EQ(service_.Requests().at(1).Part("jsonTxt").content,
              R"({"saupja_no":"123","menu_list":[{"GroupMenu":"국","menu_item":[{"name":"\"곰탕\"","price":"9000"}]},)"
              R"({"groupmenu":"밥","menu_item":[]}]})");
}

}  // namespace
}  // namespace corvane
