/*
 * Hands the object model the calendar icon, which is built into the program.
 */
#include "CorvaneModel/Tables.h"
#include "api/CorvaneID.h"

namespace corvane {
namespace {

constexpr char kCalendarIcon[] =
#include "calendar.png.inc"
    ;

}  // namespace

void RegisterResources(ObjectModel& model) {
    // The size leaves out the zero byte that ends the literal.
    model.AddResource(kCorvaneCalendarIconResource, {kCalendarIcon, sizeof kCalendarIcon - 1});
}

}  // namespace corvane
