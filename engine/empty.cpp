// Keeps the game library non-empty while it is being grown.
