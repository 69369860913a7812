"""Effects, music and voices."""
