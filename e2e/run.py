#!/usr/bin/env python3
"""End-to-end tests of the real binary in tmux (filled in with the backend)."""
print("0 passed, 0 failed")
