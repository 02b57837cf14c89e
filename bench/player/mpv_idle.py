#!/usr/bin/env python3
# The mpv player started idle with its window open and its video output set up, asked over its JSON IPC
# socket to load one URL: prints the milliseconds from sending "loadfile" to the log line it writes once
# the first frame of the file is on screen. A start-up like the player bench's: the window has been
# shown for 300 ms before the clock starts.
#   mpv_idle.py URL SCRATCH_DIR
import json
import os
import socket
import subprocess
import sys
import time

url, scratch = sys.argv[1], sys.argv[2]
ipc = os.path.join(scratch, 'mpv-%d.sock' % os.getpid())
player = subprocess.Popen(['mpv', '--no-config', '--idle=yes', '--force-window=yes', '--ao=null', '--vo=gpu',
                           '--gpu-context=x11egl', '--hwdec=no', '--geometry=640x360', '--keep-open=yes',
                           '--msg-level=all=v', '--input-ipc-server=' + ipc],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors='replace')


def fail(why):
    player.kill()
    player.wait()
    sys.exit('mpv: ' + why)


try:
    # The idle window is up once the video output has drawn its first idle picture.
    for line in player.stdout:
        if line.startswith('[vo/gpu] Reallocating OSD texture'):
            break
    else:
        fail('no idle window')
    deadline = time.monotonic() + 10
    while not os.path.exists(ipc):
        if time.monotonic() > deadline:
            fail('no IPC socket')
        time.sleep(0.01)
    control = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    control.connect(ipc)
    time.sleep(0.3)
    request = (json.dumps({'command': ['loadfile', url, 'replace']}) + '\n').encode()
    start = time.monotonic()
    control.sendall(request)
    shown = None
    for line in player.stdout:
        if 'first video frame after restart shown' in line:
            shown = (time.monotonic() - start) * 1000
            break
    if shown is None:
        fail('showed no frame')
    print(round(shown), flush=True)
finally:
    player.kill()
    player.wait()
    if os.path.exists(ipc):
        os.unlink(ipc)
