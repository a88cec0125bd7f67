# Builds the Debian package, unpacks it into a scratch root with dpkg -x and
# checks that the program, its menu entry, its icons, its software centre
# data and its file type are where desktops look for them, and that the
# package declares what the program loads at run time.
#
# cmake -DCPACK=… -DBUILD_DIR=… -DSCRATCH=… -DAPP_ID=… -DMIME_TYPES=…;… -DICON_SIZES=16;32… \
#       -P check_package.cmake

set(failures "")
macro(fail message)
    list(APPEND failures "${message}")
endmacro()

function(run_or_fail)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed (${rc}):\n${out}\n${err}")
    endif()
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/out ${SCRATCH}/root)

run_or_fail(${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${SCRATCH}/out)
file(GLOB debs ${SCRATCH}/out/*.deb)
list(LENGTH debs deb_count)
if(NOT deb_count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${SCRATCH}/out, found: ${debs}")
endif()
run_or_fail(dpkg -x ${debs} ${SCRATCH}/root)
set(root ${SCRATCH}/root)

# Everything lives below /usr.
file(GLOB_RECURSE all_files RELATIVE ${root} ${root}/*)
foreach(path IN LISTS all_files)
    if(NOT path MATCHES "^usr/")
        fail("${path} is installed outside /usr")
    endif()
endforeach()

# The program.
execute_process(COMMAND test -x ${root}/usr/bin/kormel RESULT_VARIABLE not_executable)
if(NOT not_executable EQUAL 0)
    fail("usr/bin/kormel is missing or not executable")
endif()

# The video module, where the installed program finds it: the program writes
# a video with it (a show of one slide, the package's own icon).
set(picture ${root}/usr/share/icons/hicolor/48x48/apps/kormel.png)
if(NOT EXISTS ${root}/usr/${MODULE_DIR}/kormel_video.so)
    fail("usr/${MODULE_DIR}/kormel_video.so is missing")
elseif(EXISTS ${picture})
    file(WRITE ${SCRATCH}/show.dia "800\r\n600\r\n\"C:\\Musik\"\r\n\"${picture}\"\r\n0\r\n0\r\n"
        "\"0\"\r\n48\r\n48\r\n1\r\n1000\r\n\"Kein\"\r\n\"Dia\"\r\n12\r\n\"16777215\"\r\n"
        "\"Unten\"\r\n\"Arial\"\r\n12\r\n0\r\n0\r\n0\r\n\"kormel.png\"\r\n")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=KORMEL_MODULE_DIR
            ${root}/usr/bin/kormel --export-video ${SCRATCH}/show.dia ${SCRATCH}/show.webm
            --size 64x48 --fps 5
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR NOT EXISTS ${SCRATCH}/show.webm)
        fail("the installed program does not export a video with its module (${rc}): ${out}")
    endif()
endif()

# The music module, beside it: the player loads it when a show's music plays.
if(NOT EXISTS ${root}/usr/${MODULE_DIR}/kormel_music.so)
    fail("usr/${MODULE_DIR}/kormel_music.so is missing")
endif()

# The face module, which automatic framing loads, and the face model it reads.
if(NOT EXISTS ${root}/usr/${MODULE_DIR}/kormel_faces.so)
    fail("usr/${MODULE_DIR}/kormel_faces.so is missing")
endif()

# The menu entry, and that what it names is in the package.
set(desktop ${root}/usr/share/applications/${APP_ID}.desktop)
if(EXISTS ${desktop})
    execute_process(COMMAND desktop-file-validate ${desktop} RESULT_VARIABLE rc
                    OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        fail("desktop-file-validate rejects the installed entry: ${out}")
    endif()
    file(STRINGS ${desktop} exec_line REGEX "^Exec=")
    string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec_name "${exec_line}")
    if(NOT EXISTS ${root}/usr/bin/${exec_name})
        fail("Exec=${exec_name} is not in usr/bin")
    endif()
    file(STRINGS ${desktop} icon_line REGEX "^Icon=")
    string(REGEX REPLACE "^Icon=" "" icon_name "${icon_line}")
else()
    fail("usr/share/applications/${APP_ID}.desktop is missing")
    set(icon_name kormel)
endif()

# The icon under the name the entry gives, scalable and in each PNG size.
set(hicolor ${root}/usr/share/icons/hicolor)
if(NOT EXISTS ${hicolor}/scalable/apps/${icon_name}.svg)
    fail("scalable icon ${icon_name}.svg is missing")
endif()
foreach(size IN LISTS ICON_SIZES)
    set(png ${hicolor}/${size}x${size}/apps/${icon_name}.png)
    if(EXISTS ${png})
        execute_process(COMMAND file -b ${png} OUTPUT_VARIABLE kind)
        if(NOT kind MATCHES "^PNG image data, ${size} x ${size},")
            fail("${size}x${size}/apps/${icon_name}.png is not a ${size} x ${size} PNG: ${kind}")
        endif()
    else()
        fail("icon ${size}x${size}/apps/${icon_name}.png is missing")
    endif()
endforeach()

# The software centre data.
set(metainfo ${root}/usr/share/metainfo/${APP_ID}.metainfo.xml)
if(EXISTS ${metainfo})
    execute_process(COMMAND appstreamcli validate --no-net ${metainfo} RESULT_VARIABLE rc
                    OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        fail("appstreamcli rejects the installed metainfo: ${out}")
    endif()
else()
    fail("usr/share/metainfo/${APP_ID}.metainfo.xml is missing")
endif()

# The file type of shows: its definition, but not the database made from it,
# which belongs to shared-mime-info and is made again on the user's machine.
if(NOT EXISTS ${root}/usr/share/mime/packages/${APP_ID}.xml)
    fail("usr/share/mime/packages/${APP_ID}.xml is missing")
endif()
file(GLOB mime_generated LIST_DIRECTORIES true RELATIVE ${root}/usr/share/mime ${root}/usr/share/mime/*)
list(REMOVE_ITEM mime_generated packages)
if(mime_generated)
    fail("the package carries a generated MIME database: ${mime_generated}")
endif()
if(EXISTS ${desktop})
    file(READ ${desktop} desktop_text)
    foreach(type IN LISTS MIME_TYPES)
        if(NOT desktop_text MATCHES "\nMimeType=([^\n]*;)?${type};")
            fail("the menu entry does not name ${type} in MimeType=")
        endif()
    endforeach()
    if(NOT exec_line MATCHES " %[fF]$")
        fail("the menu entry does not hand a file to the program: ${exec_line}")
    endif()
endif()
if(EXISTS ${metainfo})
    file(READ ${metainfo} metainfo_text)
    foreach(type IN LISTS MIME_TYPES)
        if(NOT metainfo_text MATCHES "<mediatype>${type}</mediatype>")
            fail("the metainfo does not provide ${type}")
        endif()
    endforeach()
endif()

# What the program loads without linking it.
execute_process(COMMAND dpkg-deb -f ${debs} Depends OUTPUT_VARIABLE depends)
foreach(package libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 qt6-qpa-plugins
                qt6-image-formats-plugins qt6-translations-l10n fonts-liberation libc6
                libqt6multimedia6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
                gstreamer1.0-libav libavcodec59 libavformat59 libswscale6
                libopencv-objdetect406 opencv-data)
    if(NOT depends MATCHES "(^|[ ,])${package}([ ,(]|$)")
        fail("the package does not depend on ${package}: ${depends}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "package check failed:\n  ${text}")
endif()
message(STATUS "package ${debs} installs the program, its menu entry, icons and metainfo")
