#include "labels/metadata/MetaDataMaps.h"

namespace corvane {

void ReadWriteMap(IPMStream& stream, MetaDataMap& map) {
    int32_t count = Count(map);
    stream.XferInt32(count);

    auto next = map.begin();
    for (int32_t index = 0; index < count && stream.IsGood(); ++index) {
        std::pair<WideString, WideString> entry;
        if (stream.IsWriting()) entry = *next++;
        stream.XferString(entry.first);
        stream.XferString(entry.second);
        if (stream.IsReading()) map[entry.first] = entry.second;
    }
}

}  // namespace corvane
