-- The patch script of the test package: leaves a mark that the boot ran it.
patched = true
function patchMark()
  return "patched"
end
