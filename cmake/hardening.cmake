# SPDX-License-Identifier: GPL-3.0-or-later
# The program is built hardened as Debian builds every package: the flags come from
# dpkg-buildflags with hardening=+all, so the build follows Debian's policy as it changes rather
# than a list of our own. Optimisation and debug information stay the build type's.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

find_program(TRALUMET_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TRALUMET_DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags (package dpkg-dev) not found: the build is not hardened")
    return()
endif()

function(tralumet_buildflags kind out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${TRALUMET_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O|g)")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

tralumet_buildflags(CPPFLAGS cppflags)
tralumet_buildflags(CXXFLAGS cxxflags)
tralumet_buildflags(LDFLAGS ldflags)

# _FORTIFY_SOURCE needs optimisation, and AddressSanitizer checks those calls itself.
if(TRALUMET_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
    list(FILTER cppflags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
endif()

# dpkg-buildflags gives these two on amd64 from dpkg 1.22 on; Debian 12's (1.21) does not yet.
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "TRALUMET_HAVE${flag}" have)
    if(NOT flag IN_LIST cxxflags)
        check_cxx_compiler_flag(${flag} ${have})
        if(${have})
            list(APPEND cxxflags ${flag})
        endif()
    endif()
endforeach()

add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
# Every program is a position-independent executable, whether or not the compiler makes one
# by default.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported()
message(STATUS "Hardening flags: ${cppflags} ${cxxflags} ${ldflags}")
