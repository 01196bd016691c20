#!/bin/sh
# Every test program of the suite starts through here: plainly, or under the command that
# DUOYONG_TEST_UNDER holds (words split on spaces), so that one build serves the plain suite and
# the valgrind suite alike.
if [ -n "${DUOYONG_TEST_UNDER:-}" ]; then
  # shellcheck disable=SC2086 # the command and its options, split on purpose
  exec $DUOYONG_TEST_UNDER "$@"
fi
exec "$@"
