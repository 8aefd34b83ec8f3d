# The shared library zodorodu: the objects of every module, and how it is installed.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

add_library(zodorodu SHARED ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
add_library(zodorodu::zodorodu ALIAS zodorodu)
foreach(m ${ZU_MODULES})
  target_sources(zodorodu PRIVATE $<TARGET_OBJECTS:zu_${m}>)
endforeach()
zu_target_flags(zodorodu)
target_include_directories(zodorodu PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
                                           $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_link_libraries(zodorodu PRIVATE PkgConfig::CAIRO PkgConfig::FONTCONFIG PkgConfig::FREETYPE JPEG::JPEG PkgConfig::X11 ${CMAKE_DL_LIBS})
target_link_options(zodorodu PRIVATE -Wl,--no-undefined)

# The exported names: the ZU... functions and, for each platform call of zodorodu_names.h (its
# list of functions),
# zuw_<name> as an alias of the library's own function; everything else stays inside.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/zodorodu_names.h)
file(READ ${PROJECT_SOURCE_DIR}/include/zodorodu_names.h zu_names)
string(REGEX MATCH "/\\* functions \\*/\n.*/\\* end of functions \\*/" zu_names "${zu_names}")
string(REGEX MATCHALL "#define [A-Za-z_0-9]+ zuw_[A-Za-z_0-9]+" zu_name_lines "${zu_names}")
set(zu_aliases "")
foreach(line ${zu_name_lines})
  string(REGEX REPLACE "^#define ([A-Za-z_0-9]+) zuw_.*" "\\1" name "${line}")
  string(APPEND zu_aliases "zuw_${name} = ${name};\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/zodorodu_aliases.ld CONTENT "${zu_aliases}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/zodorodu.map
     CONTENT "{\n  global:\n    ZU*;\n    zuw_*;\n  local:\n    *;\n};\n")
target_link_options(zodorodu PRIVATE ${PROJECT_BINARY_DIR}/zodorodu_aliases.ld
                    -Wl,--version-script=${PROJECT_BINARY_DIR}/zodorodu.map)
set_property(TARGET zodorodu APPEND PROPERTY LINK_DEPENDS
             ${PROJECT_BINARY_DIR}/zodorodu_aliases.ld ${PROJECT_BINARY_DIR}/zodorodu.map)
# 0.x releases promise no binary compatibility from one minor version to the next.
set_target_properties(zodorodu PROPERTIES VERSION ${PROJECT_VERSION}
                      SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})

set(ZU_PUBLIC_HEADERS zodorodu.h zodorodu_types.h zodorodu_names.h zodorodu_kernel.h zodorodu_gdi.h zodorodu_user.h
                      zodorodu_display.h zodorodu_print.h zodorodu_host.h)
list(TRANSFORM ZU_PUBLIC_HEADERS PREPEND ${PROJECT_SOURCE_DIR}/include/)
install(TARGETS zodorodu EXPORT zodoroduTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${ZU_PUBLIC_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The examples' sources, to read and to build against the installed package.
file(GLOB zu_example_sources ${PROJECT_SOURCE_DIR}/examples/*.c ${PROJECT_SOURCE_DIR}/examples/*.cpp)
install(FILES ${zu_example_sources} DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

set(ZU_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/zodorodu)
install(EXPORT zodoroduTargets NAMESPACE zodorodu:: DESTINATION ${ZU_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/zodoroduConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/zodoroduConfig.cmake INSTALL_DESTINATION ${ZU_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zodoroduConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zodoroduConfig.cmake ${PROJECT_BINARY_DIR}/zodoroduConfigVersion.cmake
        DESTINATION ${ZU_CMAKE_DIR})

# pkg-config: the paths relative to the file's own place, so that the package is found under
# whatever prefix it is installed (cmake --install --prefix).
file(RELATIVE_PATH ZU_PC_UP /zu/${CMAKE_INSTALL_LIBDIR}/pkgconfig /zu)
string(REGEX REPLACE "/$" "" ZU_PC_UP "${ZU_PC_UP}")
set(ZU_PC_PREFIX "\${pcfiledir}/${ZU_PC_UP}")
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(ZU_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
else()
  set(ZU_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(ZU_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
else()
  set(ZU_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/zodorodu.pc.in ${PROJECT_BINARY_DIR}/zodorodu.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zodorodu.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
