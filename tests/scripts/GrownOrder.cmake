# A level added at the end of the order: the order scripts, written from that order, still hold in the game.
#
#   cmake -D CONTENT=DIR -D SCRIPTS=DIR -D PLAYTEST=FILE -D SCRATCH=DIR -P GrownOrder.cmake
#
# The level added is a second copy of the order's first entry: the game loads its data again under the new number,
# and no picture needs baking for it.
include(${CMAKE_CURRENT_LIST_DIR}/OrderScripts.cmake)

file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${CONTENT}/ DESTINATION ${SCRATCH}/content)
set(order_file ${SCRATCH}/content/config/level-order.json)
file(READ ${order_file} order)
string(JSON count LENGTH "${order}" sortLevels)
string(JSON first GET "${order}" sortLevels 0)
math(EXPR number "${count} + 1")
string(JSON added SET "${first}" numberLevel ${number})
string(JSON order SET "${order}" sortLevels ${count} "${added}")
file(WRITE ${order_file} "${order}")

write_order_scripts(${SCRATCH}/content ${SCRIPTS} ${SCRATCH}/scripts)
execute_process(COMMAND ${PLAYTEST} --content ${SCRATCH}/content ${SCRATCH}/scripts/level-order.play
                RESULT_VARIABLE result)
file(REMOVE_RECURSE ${SCRATCH})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The level order of ${number} levels does not play as its scripts say")
endif()
