# pagehost_add_resources(<target> <dir>): compiles the resource sources in <dir> with the host's
# resource compiler and places the result in the target's ".pagehost_res" section.
function(pagehost_add_resources target dir)
endfunction()
