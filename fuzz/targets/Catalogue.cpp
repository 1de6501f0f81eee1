// The input is a reply of the service, and is read as each of the five.

#include "Harness.h"
#include "foundation/catalogue/CatalogueParser.h"

using namespace corvane;

namespace {

template <class Records>
void Parse(int32_t (*parse)(const char*, Records&), const std::string& reply) {
    Records records;
    parse(reply.c_str(), records);
}

}  // namespace

void fuzz::Try(std::string_view input) {
    const std::string reply(input);
    Parse(CorvaneModelJsonParser::ParseMakers, reply);
    Parse(CorvaneModelJsonParser::ParseCategories, reply);
    Parse(CorvaneModelJsonParser::ParseStandardTemplates, reply);
    Parse(CorvaneModelJsonParser::ParseSwatches, reply);
    Parse(CorvaneModelJsonParser::ParseCategoryOptions, reply);
}
