#!/usr/bin/env bash
# Installs what the tests' local peers need: Node.js and npm (from Debian when the machine has none)
# and the socket tests' server packages, at the versions its lock file pins. Idempotent.
set -euo pipefail
cd "$(dirname "$0")/.."

# A machine with Node.js from elsewhere already has node and npm: Debian's would conflict with it.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  echo "Installing: nodejs npm"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends nodejs npm
fi

peer_dir=tests/peers/socketio
if [ ! -d "$peer_dir/node_modules" ]; then
  (cd "$peer_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi
