#include "labels/data/LabelTags.h"
#include "labels/metadata/MetaDataMaps.h"
#include "support/FacadeTest.h"

namespace corvane {
namespace {

using namespace support;
using namespace testing;

using Requests = FacadeTest;

TEST_F(Requests, EachFailureOfTheServiceGivesItsResultAndAlert) {
    const std::pair<const char*, int> answers[] = {
        {"oops", 500}, {"404 Not Found", 404}, {"", 200}, {"", 500}, {R"({"result":"false","why":"error[7]"})", 200}};
    using Url = const PMString&;
    PMString reply;
    const IDFile file = home_ / "file";
    const auto order = [&](auto submit, Url url) {
        OrderRecord record{.OrderServiceURL = url};
        return (Facade().*submit)(record, file, reply);
    };
    const auto registration = [&](Url url) {
        TemplateRegRecord record{.URL = url};
        return Facade().RegisterTemplate(Front().GetUIDRef(), record, reply);
    };
    const auto shortUrl = [&](Url url) { return Facade().CreateShortURL(Front().GetUIDRef(), {url}, {}, file); };

    // For a refused connection and then each answer: the result, and the alert. That is "A" for the answer itself,
    // else a letter of these.
    const std::map<char, std::string> words{{'U', "could not be reached"},
                                            {'C', "Connect failed!"},
                                            {'N', "did not answer"},
                                            {'L', "\r\rThe data could not be loaded"},
                                            {'D', "No response data!"}};
    using Operations = ICorvaneServerModelFacade;
    const std::pair<std::string, std::function<ErrorCode(Url)>> requests[] = {
        {"1U 1- 1- 1N 1N 1- account",
         [&](Url url) {
             return Facade().CheckAccount({url, "k", "s3cret"}, reply);
         }},
        {"1- 1- 1- 0- 1- 0- download", [&](Url url) { return Facade().DownloadFile(url, "C:\\file"); }},
        {"1U 0- 0- 1L 1L 0- plain", [&](Url url) { return Facade().RequestURL(url, {}, reply); }},
        {"1U 0- 0- 0- 0- 0- post", [&](Url url) { return Facade().HttpPost(url, "", reply); }},
        {"1U 0- 0- 0- 0- 0- codes", [&](Url url) { return Facade().GetCodes(url, "f", "v", reply); }},
        {"1C 1- 1A 0- 1- 1A search", [&](Url url) { return Facade().SearchTemplates({url}, reply); }},
        {"1U 1- 1A 1N 1N 1- info", [&](Url url) { return Facade().GetTemplateInfo({url}, reply); }},
        {"1C 1- 1- 1- 1- 1- registration", registration},
        {"1U 1- 1A 0- 1- 1A order", [&](Url url) { return order(&Operations::SubmitOrder, url); }},
        {"1U 1- 1A 0- 1- 1A cart", [&](Url url) { return order(&Operations::SubmitOrderToCart, url); }},
        {"1C 1- 1A 1- 1- 1A short URL", shortUrl},
        {"1C 1A 1A 0- 1D 0- store", [&](Url url) { return Facade().SendStoreInfo({.URL = url}); }},
        {"1C 1A 1A 0- 1D 0- menu", [&](Url url) { return Facade().SendStoreMenu({.URL = url}); }},
    };
    for (size_t column = 0; column <= std::size(answers); ++column) {
        const auto [body, status] = answers[column == 0 ? 0 : column - 1];
        for (const char* path : {"/it", "/it/getCodes"}) service_.Answer(path, body, status);
        for (const auto& [outcomes, request] : requests) {
            SCOPED_TRACE(outcomes + ", column " + std::to_string(column));
            NewDocument();
            alerts_.clear();
            EXPECT_EQ(request(column == 0 ? PrintService::UnreachableUrl("/it") : service_.Url("/it")),
                      outcomes[3 * column] - '0');
            if (const char alert = outcomes[3 * column + 1]; alert == '-') {
                EXPECT_THAT(alerts_, IsEmpty());
            } else {
                EXPECT_THAT(alerts_, ElementsAre(HasSubstr(alert == 'A' ? body : words.at(alert))));
            }
            EXPECT_THAT(GetMetaDataMap<ICorvaneMetaDataShortURLSourceData>(Front()), IsEmpty());
        }
    }
    EXPECT_THAT(ReadLog(), Not(HasSubstr("s3cret")));
}

TEST_F(Requests, ASearchSendsEscapedJsonAndAppendsOnlyWhatItFinds) {
    TemplateSearchRequest search{service_.Url("/s"), "key", "G1", "a \"b\"\r\n\\", "T"};
    PMString reply;
    service_.Answer("/s", R"({"result":"empty"})");
    EXPECT_EQ(Facade().SearchTemplates(search, reply), kSuccess);
    EXPECT_EQ(Facade().GetTemplateInfo({search.URL}, reply), kFailure);
    service_.Answer("/s", "[1]");
    search = {search.URL, "key", "G1", "n", "T", "", "A4", "1", "9"};
    EXPECT_EQ(Facade().SearchTemplates(search, reply), kSuccess);

    EXPECT_EQ(reply, "[1]");
    EXPECT_EQ(service_.Requests().front().Part("search").content,
              "{\t\"TemplateName\":\"a \\\"b\\\"\\\\\", \t\"Type\":\"T\", \t\"DocSize\":\"\"}");
    EXPECT_EQ(service_.Requests().back().Part("search").content,
              "{\t\"TemplateName\":\"n\", \t\"Type\":\"T\", \t\"DocSize\":\"A4\",\t\"Range\":[\"1\", \"9\"]}");
}

TEST_F(Requests, ARegistrationUploadsASelfContainedCopyAndClosesTheDocument) {
    service_.Answer("/r", "ok");
    TemplateRegRecord record{.URL = service_.Url("/r"),
                             .Maker = "M",
                             .HostKey = "K",
                             .Code = "G",
                             .Name = "N",
                             .Detail3 = "matt",
                             .PreviewFile = WriteFile(home_ / "mine.jpg", "my preview")};
    PMString reply;
    const UIDRef document = OpenCard().GetUIDRef();
    FileUtils::DeleteFile(home_ / "Design/photo.jpg");
    EXPECT_EQ(Facade().RegisterTemplate(document, record, reply), kFailure);
    EXPECT_THAT(alerts_, ElementsAre(HasSubstr("embedded")));
    EXPECT_EQ(Front().GetUIDRef(), document);

    WriteFile(home_ / "Design/photo.jpg", Jpeg(QuarteredBitmap()));
    ASSERT_EQ(Facade().RegisterTemplate(document, record, reply), kSuccess);
    EXPECT_EQ(Facade().RegisterTemplate(document, record, reply), kFailure) << "it is closed";
    ASSERT_THAT(service_.Requests(), SizeIs(1));
    const ServiceRequest request = service_.Requests().back();
    EXPECT_EQ(request.Part("realfile").fileName, "card.indd");
    EXPECT_THAT(request.Part("realfile").content, HasSubstr("\"embedded\""));
    EXPECT_THAT(request.Part("thumbnailfile").content, StartsWith("\xFF\xD8"));
    EXPECT_EQ(request.Part("previewfile").content, "my preview");
    EXPECT_THAT(record.FileSize.GetUTF8String(), HasSubstr(std::to_string(request.Part("realfile").content.size())));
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
    for (const int32_t mode : {0, 1}) {
        service_.Answer("/u", "short" + std::to_string(mode));
        ASSERT_EQ(Facade().CreateShortURL(document, request, {.PDFMode = mode}, home_ / "web.pdf"), kSuccess);
        EXPECT_EQ(Uploaded("requestFile1").PageCount(), mode == 1 ? 1 : 2);
    }
    EXPECT_EQ(service_.Requests().back().Part("userName").content, "kim");
    EXPECT_EQ(service_.Requests().back().Part("goodId").content, "G1");
    EXPECT_THAT(
        GetMetaDataMap<ICorvaneMetaDataShortURLSourceData>(Front()),
        AllOf(SizeIs(6), Contains(Pair("1_kShortURL_URL", "short0")), Contains(Pair("2_kShortURL_URL", "short1"))));
}

TEST_F(Requests, AMenuBoardKeepsItsStoreAndIsSentAsATree) {
    DocumentBuilder build(NewFrontDocument(kSmallPage, 2));
    const auto entry = [&](const char* db, const char* property, const char* content, const UIDRef& parent = {}) {
        const UIDRef item = Label(build.Text({0, 0, 50, 20}, "text"), "Menu");
        SetLabelDb(item, db);
        SetItemLabelTag(tag::kMenuProperty, item, property);
        SetItemLabelTag(tag::kMenuContent, item, content);
        SetItemLabelTag(tag::kMenuParentOrgUID, item, Decimal(int64_t{ToNumber(parent.GetUID())}));
        return item;
    };
    const UIDRef soups = entry("Menu", "GroupMenu", "국");
    const UIDRef soup = entry("menu", "name", "\"곰탕\"\t", soups);
    entry("menu", "price", "9000", soup);
    entry("menu", "groupmenu", "밥");
    entry("other", "name", "no dish", soups);

    StoreMenuMap groups, items;
    Facade().GetStoreMenuGroups(groups);
    Facade().GetStoreMenuItems(soups, items);
    EXPECT_THAT(groups, ElementsAre(Pair(soups, "국"), Pair(_, "밥")));
    EXPECT_THAT(items, ElementsAre(Key(soup)));

    StoreInfo store{.URL = service_.Url("/m")};
    EXPECT_EQ(Facade().GetStoreInfo(store), kFailure);
    Facade().SetStoreInfo({"", "", "123", "Kim\t's", "8", "02", "Seoul", "9", "22"});
    SetItemLabelTag(tag::kMenuBusinessLicenseNumber, Front().Pages().front(), "");
    ASSERT_EQ(Facade().GetStoreInfo(store), kSuccess);

    service_.Answer("/m", "ok");
    EXPECT_EQ(Facade().SendStoreInfo(store), kSuccess);
    EXPECT_EQ(Facade().SendStoreMenu(store), kSuccess);
    EXPECT_EQ(service_.Requests().at(0).Part("jsonTxt").content,
              R"({"saupja_no":"123","store_nm":"Kim's","tel":"02","table_cnt":"8","address":"Seoul",)"
              R"("start_time":"9","end_time":"22"})");
    EXPECT_EQ(service_.Requests().at(1).Part("jsonTxt").content,
              R"({"saupja_no":"123","menu_list":[{"GroupMenu":"국","menu_item":[{"name":"\"곰탕\"","price":"9000"}]},)"
              R"({"groupmenu":"밥","menu_item":[]}]})");
}

}  // namespace
}  // namespace corvane
