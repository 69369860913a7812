# cmake -DSOURCE=folder -DOUTPUT=file -P ScreenFamily.cmake
# Writes a line {"Class", "Base"}, for each base named in the head of each class of the headers below SOURCE, so that
# a test knows every screen of the game without a list kept by hand.
file(GLOB_RECURSE headers ${SOURCE}/*.h)
list(SORT headers)
set(lines "")
foreach(header ${headers})
    file(STRINGS ${header} heads REGEX "^(class|struct) [A-Za-z_0-9]+( final)? : ")
    foreach(head ${heads})
        string(REGEX REPLACE "^(class|struct) ([A-Za-z_0-9]+).*" "\\2" name "${head}")
        string(REGEX REPLACE "^[^:]*: " "" bases "${head}")
        string(REGEX REPLACE "{.*" "" bases "${bases}")
        string(REGEX MATCHALL "(public|protected|private) [A-Za-z_0-9:]+" bases "${bases}")
        foreach(base ${bases})
            string(REGEX REPLACE ".* (.*::)?" "" base "${base}")
            string(APPEND lines "{\"${name}\", \"${base}\"},\n")
        endforeach()
    endforeach()
endforeach()
# Written only when it changes, so that what includes it is not built again for nothing.
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${lines}" @ONLY)
