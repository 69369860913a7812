"""The asset build: every module here turns one kind of source into files of the bundle."""
