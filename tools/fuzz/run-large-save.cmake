# Runs the saved-game fuzz target once on a save of about 19 MB: the long_log seed with 200,000
# notices more in its log, the size that some forty minutes at the top speed leave. The seed
# corpus itself stays small. cmake -DFUZZER=... -DSEED=... -DWORK=... -P run-large-save.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SEED} seed)
string(REPEAT "<>\r\n12.10.2006\r\n\r\nVec: Plny sklad zeleza\r\nZelezny dul a. s. oznamuje, ze sklad je plny.\r\n</>\r\n" 200000 notices)
file(WRITE ${WORK}/large.TRV "${seed}${notices}")
file(SIZE ${WORK}/large.TRV size)
if(size LESS 18000000)
  message(FATAL_ERROR "The large save has only ${size} bytes")
endif()
execute_process(COMMAND ${FUZZER} ${WORK}/large.TRV RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The fuzz target failed on a save of ${size} bytes:\n${out}")
endif()
message(STATUS "A save of ${size} bytes loaded under the fuzz target")
