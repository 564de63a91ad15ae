-- The patch script of the sample package: leaves a mark that the boot ran it.
patched = true
function patchMark()
  return "patched"
end
