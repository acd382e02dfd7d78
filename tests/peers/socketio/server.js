// Local socket event server for the client tests. Listens on 127.0.0.1 (port from argv[2], 0 = any
// free port; with a certificate and key file as argv[3] and argv[4] it speaks TLS), WebSocket
// transport only, and prints "PORT <n>" once listening. It records every
// handshake and every event, answers the SDK's requests, and takes "peer:*" control events from the
// tests. It exits when its standard input closes, so a crashed test never leaves it running.
'use strict';

const fs = require('fs');
const http = require('http');
const https = require('https');
const { Server } = require('socket.io');

const onPlainRequest = (req, res) => {
  // Any plain HTTP request (a polling attempt) is recorded: the client must never make one.
  pollingRequests.push(req.url);
  res.writeHead(400);
  res.end();
};
const httpServer = process.argv[4]
  ? https.createServer({ cert: fs.readFileSync(process.argv[3]), key: fs.readFileSync(process.argv[4]) }, onPlainRequest)
  : http.createServer(onPlainRequest);
const io = new Server(httpServer, { transports: ['websocket'], pingInterval: 25000, pingTimeout: 20000 });

const pollingRequests = [];
const handshakes = [];
const events = [];
let initCount = 0;
let gameCount = 0;

const user = (id, rank) => ({ id, rank, country: 'VN', properties: { level: String(rank * 10) } });

const replies = {
  init_session: () => {
    initCount += 1;
    return { accessToken: `token-${initCount}`, userInfo: user('me', 7) };
  },
  game_session: () => {
    gameCount += 1;
    return { id: `game-${gameCount}` };
  },
  leader_board: (req) => ({ userInfos: [user('a', 1), user('b', 2)], leaderBoardId: req.leaderBoardId }),
  my_rank: (req) => ({ userInfos: [user('me', 7)], leaderBoardId: req.leaderBoardId }),
  range_board: (req) => ({ userInfos: [user('c', 3)], leaderBoardId: req.leaderBoardId, offset: req.offset, count: req.count }),
  user_info: (req) => ({ userInfo: user(req.userId === null ? 'me' : req.userId, 5), userId: req.userId }),
};

io.on('connection', (socket) => {
  handshakes.push({ id: socket.id, query: socket.handshake.query, transport: socket.conn.transport.name });

  socket.onAny((name, ...args) => {
    if (name.startsWith('peer:')) {
      return;
    }
    const withoutAck = args.filter((a) => typeof a !== 'function');
    events.push({ socket: socket.id, name, args: withoutAck });
    const reply = replies[name];
    if (reply && withoutAck.length > 0 && withoutAck[0] !== null && typeof withoutAck[0] === 'object') {
      socket.emit(name, reply(withoutAck[0]));
    }
  });

  // Answers the acknowledgement with the event's own arguments, and emits them back as "echo".
  socket.on('echo', (...args) => {
    const ack = typeof args[args.length - 1] === 'function' ? args.pop() : null;
    socket.emit('echo', ...args);
    if (ack) {
      ack(...args);
    }
  });
  // The server's records so far.
  socket.on('peer:history', (ack) => ack({ handshakes, events, pollingRequests }));
  // Emits {name, args} to this socket; with ack: true it asks for an acknowledgement and emits the
  // answer back as "peer:acked".
  socket.on('peer:emit', (request) => {
    if (request.ack) {
      socket.emit(request.name, ...request.args, (...answer) => socket.emit('peer:acked', ...answer));
    } else {
      socket.emit(request.name, ...request.args);
    }
  });
  // Emits {name, args} to every other socket.
  socket.on('peer:broadcast', (request) => socket.broadcast.emit(request.name, ...request.args));
  // Drops the transport of every other socket (they reconnect), or of this one with {self: true}.
  socket.on('peer:drop', (request) => {
    for (const other of io.of('/').sockets.values()) {
      if ((other.id === socket.id) === Boolean(request && request.self)) {
        other.conn.close();
      }
    }
  });
  // Disconnects this socket from the namespace (the client must not reconnect).
  socket.on('peer:kick', () => socket.disconnect(true));
});

httpServer.listen(Number(process.argv[2] || 0), '127.0.0.1', () => {
  process.stdout.write(`PORT ${httpServer.address().port}\n`);
});

process.stdin.resume();
process.stdin.on('end', () => process.exit(0));
process.stdin.on('error', () => process.exit(0));
