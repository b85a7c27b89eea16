# The ZIP archive reader: directory, member selection and the decoders of
# methods 0, 1, 2..5, 6 and 8. Standard library only.
add_library(archive STATIC
  crc32.cpp
  inflate.cpp
  zip_decoder_io.cpp
  zip_explode.cpp
  zip_huffman.cpp
  zip_names.cpp
  zip_reader.cpp
  zip_stream.cpp
  zip_unreduce.cpp
  zip_unshrink.cpp
  zip_wildcard.cpp)
target_include_directories(archive PUBLIC ${PROJECT_SOURCE_DIR}/src)
