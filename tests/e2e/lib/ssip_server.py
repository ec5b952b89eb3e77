#!/usr/bin/env python3
"""A speech-dispatcher of the tests' own: an SSIP server on a unix socket.

  ssip_server.py SOCKET SAID [--end-after N | --hang]

Clients find it with SPEECHD_ADDRESS=unix_socket:SOCKET. It answers every
command as speech-dispatcher would, with no voice behind it, and writes the
text of each message it is asked to speak to SAID, one line each, as it
arrives: the markup of SSML taken out, runs of white space made one space.
A character or key to speak (CHAR, KEY) is written as "[char X]" or
"[key X]", so that what a test did not ask for shows up too. With
--end-after N it stops answering after the Nth message, as a
speech-dispatcher that dies: it closes every connection and the socket.
With --hang it takes connections and never answers, as one that hangs.
"""
import html
import os
import re
import socket
import sys
import threading

lock = threading.Lock()
said = None
messages = 0
end_after = None
hang = False
listener = None
connections = []


def write(line):
    global messages
    with lock:
        said.write(line + '\n')
        said.flush()
        messages += 1
        ending = end_after is not None and messages >= end_after
    if ending:
        end()


def end():
    listener.close()
    for conn in list(connections):
        try:
            conn.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
    os._exit(0)


def spoken(data):
    text = re.sub(r'<[^>]*>', ' ', data)
    return ' '.join(html.unescape(text).split())


# Replies to the commands a client's setup asks with data: HISTORY GET
# CLIENT_ID (libspeechd and speechd's Python client read the id), the lists
# and GET. Everything else gets an ordinary 2xx answer.
def answer(words, client_id):
    command = words[0].upper() if words else ''
    what = words[1].upper() if len(words) > 1 else ''
    if command == 'HISTORY' and what == 'GET':
        return f'245-{client_id}\r\n245 OK CLIENT ID SENT\r\n'
    if command == 'LIST' and what == 'OUTPUT_MODULES':
        return '250-dummy\r\n250 OK MODULE LIST SENT\r\n'
    if command == 'LIST' and what == 'SYNTHESIS_VOICES':
        return '249-test\ten\tnone\r\n249 OK VOICE LIST SENT\r\n'
    if command == 'LIST':
        return '249 OK VOICE LIST SENT\r\n'
    if command == 'GET':
        return '251-0\r\n251 OK GET RETURNED\r\n'
    if command == 'QUIT':
        return '231 HAPPY HACKING\r\n'
    return '200 OK\r\n'


def serve(conn, client_id):
    if hang:
        while conn.recv(4096):
            pass
        return
    buffer = b''
    receiving = None  # the lines of a message while SPEAK's data comes
    message_id = 0
    try:
        while True:
            chunk = conn.recv(4096)
            if not chunk:
                return
            buffer += chunk
            while b'\r\n' in buffer:
                raw, buffer = buffer.split(b'\r\n', 1)
                line = raw.decode('utf-8', 'replace')
                if receiving is not None:
                    if line == '.':
                        message_id += 1
                        conn.sendall(f'225-{message_id}\r\n225 OK MESSAGE QUEUED\r\n'.encode())
                        write(spoken(' '.join(receiving)))
                        receiving = None
                    else:
                        receiving.append(line[1:] if line.startswith('..') else line)
                    continue
                words = line.split()
                command = words[0].upper() if words else ''
                if command == 'SPEAK':
                    receiving = []
                    conn.sendall(b'230 OK RECEIVING DATA\r\n')
                    continue
                reply = answer(words, client_id)
                conn.sendall(reply.encode())
                if command in ('CHAR', 'KEY'):
                    write(f'[{command.lower()} {" ".join(words[1:])}]')
                if command == 'QUIT':
                    return
    except OSError:
        return
    finally:
        conn.close()


def main():
    global said, end_after, hang, listener
    args = sys.argv[1:]
    if '--hang' in args:
        hang = True
        args.remove('--hang')
    if '--end-after' in args:
        at = args.index('--end-after')
        end_after = int(args[at + 1])
        del args[at:at + 2]
    path, said_path = args
    said = open(said_path, 'a', encoding='utf-8')
    if os.path.exists(path):
        os.unlink(path)
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(8)
    client_id = 0
    while True:
        try:
            conn, _ = listener.accept()
        except OSError:
            return
        client_id += 1
        connections.append(conn)
        threading.Thread(target=serve, args=(conn, client_id), daemon=True).start()


if __name__ == '__main__':
    main()
