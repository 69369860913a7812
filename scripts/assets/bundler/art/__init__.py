"""Pictures, sheets and bitmap fonts."""
