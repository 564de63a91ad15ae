#!/usr/bin/env bash
# Compiler launcher of the file-by-file check: runs the compile it is given,
# syntax only, so that no object is written.
exec "$@" -fsyntax-only
