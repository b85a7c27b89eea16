add_library(rescompress INTERFACE)
