# Plays one script in a fresh data folder; fails when the game says so.
# A script NAME.vrs may go on in later starts of the game: the scripts in the folder NAME/
# (in name order) are played afterwards on the same data folder, each in a fresh start.
# The phone's language is fixed so that a run does not depend on the machine's locale, and
# the network is off so that it does not depend on a web service running on this machine.
# A script that needs another start-up says so in a line "# options: --key value ...",
# whose options come after these and so win over them.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
file(GLOB later ${dir}/${name}/*.vrs)
list(SORT later)
foreach(script IN ITEMS ${SCRIPT} ${later})
  file(STRINGS ${script} option_lines REGEX "^# options: ")
  set(extra)
  foreach(line IN LISTS option_lines)
    string(REGEX REPLACE "^# options: " "" line "${line}")
    separate_arguments(words UNIX_COMMAND "${line}")
    list(APPEND extra ${words})
  endforeach()
  execute_process(COMMAND ${GAME} run-script ${script} --data-dir ${WORK} --seed 1
          --system-language en --reachability none ${extra}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "script ${script} failed (exit ${rc})")
  endif()
endforeach()
