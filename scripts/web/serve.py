#!/usr/bin/env python3
"""Serves the browser build as a static server should.

    serve.py DIR [--port N] [--bind ADDRESS] [--quiet]

Each file's precompressed copy (NAME.br, else NAME.gz) goes to a browser
that accepts its encoding, with Content-Encoding and "Vary: Accept-Encoding";
every response names the original file's type (application/wasm for the
WebAssembly, which browsers compile while it downloads only then). Files may
change with every build and keep their names, so each is revalidated
("Cache-Control: no-cache" with an ETag): an unchanged file costs a 304.

Prints "serving DIR at http://ADDRESS:PORT/" once it listens (port 0 takes a
free one).
"""
import argparse
import email.utils
import http.server
import os
import posixpath
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The encodings an Accept-Encoding header allows (q above 0)."""
    out = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = 1.0
        for p in params.split(";"):
            key, _, value = p.strip().partition("=")
            if key == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        if name and q > 0:
            out.add(name.strip().lower())
    return out


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    quiet = False
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)

    def do_HEAD(self):
        self.serve(body=False)

    def do_GET(self):
        self.serve(body=True)

    def local_path(self):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        parts = [p for p in posixpath.normpath(path).split("/") if p not in ("", ".", "..")]
        local = os.path.join(self.root, *parts)
        if os.path.isdir(local):
            local = os.path.join(local, "index.html")
        return local

    def serve(self, body):
        local = self.local_path()
        if not os.path.isfile(local):
            self.send_error(404, "not found")
            return
        # The copy to send: compressed when the browser takes it.
        chosen, encoding = local, None
        allowed = accepted(self.headers.get("Accept-Encoding"))
        for name, suffix in ENCODINGS:
            if name in allowed and os.path.isfile(local + suffix):
                chosen, encoding = local + suffix, name
                break
        st = os.stat(chosen)
        tag = '"%x-%x%s"' % (st.st_mtime_ns, st.st_size, "-" + encoding if encoding else "")
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.common_headers(tag, encoding)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(local)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(st.st_size))
        self.send_header("Last-Modified", email.utils.formatdate(st.st_mtime, usegmt=True))
        self.common_headers(tag, encoding)
        self.end_headers()
        if body:
            with open(chosen, "rb") as f:
                while chunk := f.read(1 << 16):
                    self.wfile.write(chunk)

    def common_headers(self, tag, encoding):
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        self.send_header("Cache-Control", "no-cache")


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that goes away mid-download is no fault of the server's.
        if not isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description="Serves the browser build with its precompressed files.")
    parser.add_argument("dir")
    parser.add_argument("--port", type=int, default=8022)
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--quiet", action="store_true", help="log no requests")
    a = parser.parse_args()
    if not os.path.isfile(os.path.join(a.dir, "index.html")):
        sys.exit(f"serve: no index.html in {a.dir}; build it with scripts/web.sh first")
    Handler.root = os.path.abspath(a.dir)
    Handler.quiet = a.quiet
    server = Server((a.bind, a.port), Handler)
    server.daemon_threads = True
    host, port = server.server_address[:2]
    print(f"serving {a.dir} at http://{host}:{port}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
