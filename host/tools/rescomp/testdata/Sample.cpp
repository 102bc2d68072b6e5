// The only code of the sample library: it exists so the linker has something besides the
// resource section to put in the file.
extern "C" int RescompSampleAnswer() { return 42; }
