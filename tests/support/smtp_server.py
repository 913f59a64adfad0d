"""An SMTP server on loopback for the tests. Python's own mail parser takes apart what it receives.

Usage: smtp_server.py FOLDER plain|starttls|tls USER PASSWORD [dsn]

FOLDER holds server.pem. Each mail adds a line of JSON to FOLDER/mails, each login attempt a line to FOLDER/logins.
A recipient that begins with "recusado" is refused, and one that begins with "ocupado" only the first time.
"""
import asyncio
import base64
import email
import email.policy
import json
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult

folder, security, user, password, *options = sys.argv[1:]


def append(name, line):
    with open(f"{folder}/{name}", "a") as file:
        file.write(line + "\n")


def header_lines(part):
    return [f"{name}: {value}" for name, value in part.items()]


def structure(part):
    inner = f"({','.join(map(structure, part.iter_parts()))})" if part.is_multipart() else ""
    return part.get_content_type() + inner


def describe(part):
    content = part.get_payload(decode=True)
    if part.get_content_charset():
        content = part.get_content().encode()
    return {"name": part.get_filename(""), "headers": header_lines(part), "content": base64.b64encode(content).decode()}


class Handler:
    turned_away = set()

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        return responses[:-1] + ["250-DSN"] * ("dsn" in options) + responses[-1:]

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("recusado"):
            return "550 No such user"
        if address.startswith("ocupado") and address not in self.turned_away:
            self.turned_away.add(address)
            return "451 Try again"
        envelope.rcpt_tos.append(address + server.notify)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        append("mails", json.dumps({
            "sender": envelope.mail_from,
            "recipients": envelope.rcpt_tos,
            "headers": header_lines(message),
            "structure": structure(message),
            "parts": [describe(part) for part in message.walk() if not part.is_multipart()],
        }))
        return "250 OK"


class Server(SMTP):
    async def smtp_RCPT(self, arg):
        """aiosmtpd does not know the NOTIFY parameter."""
        arg, mark, wanted = arg.partition(" NOTIFY=")
        self.notify = mark + wanted
        await super().smtp_RCPT(arg)


def authenticate(server, session, envelope, mechanism, data):
    append("logins", data.login.decode())
    return AuthResult(success=(data.login, data.password) == (user.encode(), password.encode()), handled=False)


async def main():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(f"{folder}/server.pem")
    starttls = security == "starttls"
    listener = await asyncio.get_running_loop().create_server(
        lambda: Server(Handler(), hostname="localhost", tls_context=context if starttls else None,
                       require_starttls=starttls, authenticator=authenticate, auth_required=True,
                       auth_require_tls=starttls),
        "127.0.0.1", 0, ssl=context if security == "tls" else None)
    with open(f"{folder}/port", "w") as file:
        file.write(str(listener.sockets[0].getsockname()[1]))
    print("listening", flush=True)
    await listener.serve_forever()


asyncio.run(main())
