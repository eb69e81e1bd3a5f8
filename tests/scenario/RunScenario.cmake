# Runs one scenario: copies the data directory into a fresh work folder, feeds the script to
# tarvik-sim and compares what it prints with the expected output beside the script.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${DATA} DESTINATION ${WORK})
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
# A scenario may prepare the data directory first, e.g. remove a file, with a .prep.cmake file.
if(EXISTS ${dir}/${name}.prep.cmake)
  include(${dir}/${name}.prep.cmake)
endif()
# Saved games go to the player's data folder, here one inside the work folder.
set(ENV{XDG_DATA_HOME} ${WORK}/home)
execute_process(COMMAND ${SIM} ${WORK}
  INPUT_FILE ${SCRIPT}
  OUTPUT_VARIABLE actual
  RESULT_VARIABLE result
  TIMEOUT 50)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "tarvik-sim exited with ${result}\n${actual}")
endif()
# Paths of the work folder differ from build to build; the expected output names it <DIR>.
string(REPLACE "${WORK}" "<DIR>" actual "${actual}")
file(READ ${dir}/${name}.out expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${WORK}/actual.out "${actual}")
  message(FATAL_ERROR "Output differs from ${name}.out:\n--- actual ---\n${actual}\n--- expected ---\n${expected}")
endif()
