# The names of the frame files, in the order of the frame store, as frames/frame_set.h gives them
# to the C++ code (the generated frame_data.cpp checks that the two agree on the count). Usable
# from a build file and from a cmake -P script alike.

# Sets `out` to the list frame00.bmp, frame01.bmp, …, frame71.bmp.
function(qlm_frame_file_names out)
  set(names)
  foreach(i RANGE 71)
    if(i LESS 10)
      list(APPEND names "frame0${i}.bmp")
    else()
      list(APPEND names "frame${i}.bmp")
    endif()
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()
