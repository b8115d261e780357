# The scripts that go through the level order to its end are written from the order and the level manager's loop start
# when the build is configured, so that they follow the order as it is: a level added anywhere is played in its place.
#
#   write_order_scripts(CONTENT_FOLDER SCRIPTS_FOLDER OUTPUT_FOLDER)
#
# gives OUTPUT_FOLDER/level-order.play and OUTPUT_FOLDER/_whole-game.play from the .play.in files of SCRIPTS_FOLDER.

# The folder of a level's asset number, as the catalogue has it: 7 gives levels/007.
function(level_folder variable number)
  string(LENGTH "${number}" digits)
  if(digits EQUAL 1)
    set(number 00${number})
  elseif(digits EQUAL 2)
    set(number 0${number})
  endif()
  set(${variable} levels/${number} PARENT_SCOPE)
endfunction()

# loopStartIndex of the LevelManager in the main scene's managers, or its default.
function(read_loop_start variable managers_file)
  file(READ ${managers_file} managers)
  set(loop_start 9)
  string(JSON count LENGTH "${managers}" children)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${managers}" children ${i} name)
    if(name STREQUAL "LevelManager")
      string(JSON written ERROR_VARIABLE missing GET "${managers}" children ${i} components 0 loopStartIndex)
      if(NOT missing)
        set(loop_start ${written})
      endif()
    endif()
  endforeach()
  set(${variable} ${loop_start} PARENT_SCOPE)
endfunction()

function(write_order_scripts content scripts output)
  set(order_file ${content}/config/level-order.json)
  set(managers_file ${content}/scenes/main/managers.fragment.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${order_file} ${managers_file}
                                                                 ${scripts}/level-order.play.in
                                                                 ${scripts}/_whole-game.play.in)
  file(READ ${order_file} order)
  string(JSON LEVEL_COUNT LENGTH "${order}" sortLevels)
  read_loop_start(LOOP_START ${managers_file})
  math(EXPR LOOP_START_NUMBER "${LOOP_START} + 1")
  math(EXPR LOOP_LEVEL "${LEVEL_COUNT} + 1")
  math(EXPR last "${LEVEL_COUNT} - 1")
  foreach(index RANGE ${last})
    string(JSON number GET "${order}" sortLevels ${index} androidDocLevel)
    level_folder(folder ${number})
    set(solution_${index} "${content}/${folder}/solve.play")
  endforeach()
  set(SCRIPTS ${scripts})
  set(FIRST_SOLUTION ${solution_0})
  set(SECOND_SOLUTION ${solution_1})

  # From the third level on, each is reached from the between-level screen. With one interstitial every three levels,
  # the first comes before the fifth. The rating prompt comes on the screens before the fourth and the fourteenth.
  set(MOVES "")
  foreach(number RANGE 3 ${LOOP_LEVEL})
    if(number EQUAL 4)
      string(APPEND MOVES "include ${scripts}/_rate-later.play\n")
    elseif(number EQUAL 14)
      string(APPEND MOVES "include ${scripts}/_rate-with-three-stars.play\n")
    endif()
    math(EXPR since_an_ad "(${number} - 5) % 3")
    if(number GREATER_EQUAL 5 AND since_an_ad EQUAL 0)
      string(APPEND MOVES "include ${scripts}/_next-level-after-ad.play\n")
    else()
      string(APPEND MOVES "include ${scripts}/_next-level.play\n")
    endif()
    math(EXPR index "${number} - 1")
    if(number EQUAL LOOP_LEVEL)
      string(APPEND MOVES "# Past the last level the loop begins again.\n")
      set(index ${LOOP_START})
    endif()
    string(APPEND MOVES "continue ${solution_${index}}\n\n")
  endforeach()

  configure_file(${scripts}/level-order.play.in ${output}/level-order.play @ONLY)
  configure_file(${scripts}/_whole-game.play.in ${output}/_whole-game.play @ONLY)
endfunction()
