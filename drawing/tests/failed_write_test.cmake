# Runs the drawing tool TOOL where it cannot write its files and fails unless it exits with a
# non-zero status and names the file it could not write: once into a directory that does not
# exist, and once into a directory whose first frame file leads to a full device, where only
# writing or closing the file shows the failure. WORK is a scratch directory.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/full")
set(targets "${WORK}/missing")
if(EXISTS /dev/full)
  file(CREATE_LINK /dev/full "${WORK}/full/frame00.bmp" SYMBOLIC)
  list(APPEND targets "${WORK}/full")
endif()
foreach(dir IN LISTS targets)
  execute_process(COMMAND "${TOOL}" "${dir}" RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(rc EQUAL 0)
    message(FATAL_ERROR "qlm_draw ${dir} succeeded where it cannot write")
  endif()
  if(NOT err STREQUAL "qlm_draw: cannot write ${dir}/frame00.bmp\n")
    message(FATAL_ERROR "qlm_draw ${dir} exited with ${rc} and said: ${err}")
  endif()
endforeach()
