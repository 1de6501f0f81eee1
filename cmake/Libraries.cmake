find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name cairo fontconfig harfbuzz harfbuzz-subset icu-uc lcms2 libcurl libjpeg libpng libqrencode
             pugixml libdeflate zlib)
  pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${name})
endforeach()

set(CMYK_PROFILE /usr/share/color/icc/ghostscript/default_cmyk.icc
    CACHE FILEPATH "The ICC profile through which previews show CMYK colours")
