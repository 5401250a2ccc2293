// The screens join this library as they are built.
