# Makes the mannequin again into the build tree and compares it with the one in the source tree.
execute_process(COMMAND ${VANTOR} --batch --replay ${SOURCE}/skeleton.replay RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the skeleton's replay failed")
endif()
execute_process(COMMAND ${GENERATOR} skeleton.csv mannequin.obj RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "make_mannequin failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files mannequin.obj ${SOURCE}/mannequin.obj
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "A new figure has changed: make the mannequin again with "
                      "'cmake --build --preset release --target mannequin', and look at it")
endif()
