// Local web servers for the page, on the loopback address: python3's
// http.server, as a player would serve the build directory, and one that
// counts what it sends.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';
import { gzipSync } from 'node:zlib';

// Serves `dir` on `port` (0: a free one); gives { port, stop }.
export async function serve(dir, port = 0) {
  const server = spawn('python3', ['-u', '-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', dir],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  let output = '';
  while (!/port (\d+)/.test(output)) {
    const [chunk] = await Promise.race([once(server.stdout, 'data'), once(server, 'exit').then(() => {
      throw new Error(`http.server on port ${port} did not start`);
    })]);
    output += chunk;
  }
  return {
    port: Number(/port (\d+)/.exec(output)[1]),
    async stop() {
      if (server.exitCode !== null || server.signalCode !== null) return;
      server.kill();
      await once(server, 'exit');
    },
  };
}

// A server as a host would run one for the page, in this process: each file
// gzipped when the browser takes it so, with its Last-Modified, answering
// 304 to a copy still current; `sent` counts the bytes it wrote, headers
// and all. With `answering` false it takes connections and never answers.
export async function serveCounting(dir, { port = 0, answering = true } = {}) {
  const sockets = new Set();
  const counter = { sent: 0 };
  const server = createServer((request, response) => {
    if (!answering) return;
    const name = decodeURIComponent(new URL(request.url, 'http://host').pathname).replace(/^\/+/, '') || 'index.html';
    const path = join(dir, name);
    if (name.includes('..') || !existsSync(path) || !statSync(path).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const modified = new Date(Math.floor(statSync(path).mtimeMs / 1000) * 1000);
    const since = request.headers['if-modified-since'];
    if (since && new Date(since) >= modified) {
      response.writeHead(304, { 'Last-Modified': modified.toUTCString() }).end();
      return;
    }
    const headers = { 'Content-Type': contentTypes[extname(name)] ?? 'application/octet-stream',
      'Last-Modified': modified.toUTCString() };
    let body = readFileSync(path);
    if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
      body = gzipSync(body, { level: 6 });
      headers['Content-Encoding'] = 'gzip';
    }
    response.writeHead(200, headers).end(body);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
    const write = socket.write;
    socket.write = function counted(chunk, ...rest) {
      counter.sent += typeof chunk === 'string' ? Buffer.byteLength(chunk) : chunk.length;
      return write.call(this, chunk, ...rest);
    };
  });
  server.listen(port, '127.0.0.1');
  await once(server, 'listening');
  return {
    port: server.address().port,
    counter,
    async stop() {
      for (const socket of sockets) socket.destroy();
      server.close();
      await once(server, 'close');
    },
  };
}

const contentTypes = { '.html': 'text/html', '.js': 'text/javascript', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json' };
