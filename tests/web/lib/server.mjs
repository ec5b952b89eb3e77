// A plain local web server for the page: python3's http.server on the
// loopback address, as a player would serve the build directory.
import { spawn } from 'node:child_process';
import { once } from 'node:events';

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
