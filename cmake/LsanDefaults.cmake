# kubrane_add_lsan_defaults(<dir>): builds LeakSanitizer's defaults (cmake/lsan.supp and
# its options, through cmake/LsanDefaults.cpp.in) into every executable defined in <dir>
# and the folders below it. Called once, after every folder has been added.
file(READ ${CMAKE_CURRENT_LIST_DIR}/lsan.supp KUBRANE_LSAN_SUPPRESSIONS)
configure_file(${CMAKE_CURRENT_LIST_DIR}/LsanDefaults.cpp.in
  ${PROJECT_BINARY_DIR}/LsanDefaults.cpp @ONLY)
add_library(kubrane_lsan_defaults OBJECT ${PROJECT_BINARY_DIR}/LsanDefaults.cpp)

function(kubrane_add_lsan_defaults dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${target} PRIVATE kubrane_lsan_defaults)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    kubrane_add_lsan_defaults(${folder})
  endforeach()
endfunction()
