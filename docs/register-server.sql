-- The register and journal of TAD - Remote on a firm's PostgreSQL server.
--
-- Run once by the server's administrator, on the server:
--
--   sudo -u postgres psql -v ON_ERROR_STOP=1 -f register-server.sql
--
-- It makes two roles and the database:
--
--   tad_eigner     owns the database and its tables. Start the program (or
--                  tadtool anlagen) once with this role: it creates the tables,
--                  upgrades them when a newer version first connects, and each
--                  time gives tad_techniker its rights on every table.
--   tad_techniker  the technicians' group, and what each technician may do:
--                  read the register and the journal (SELECT), add entries to
--                  the journal (INSERT), keep the register's indexes of the
--                  settings files (table anlagen) and of each file's newest
--                  entry (table letzte), and say who has which
--                  installation open (table geoeffnet). A technician can
--                  neither change nor delete an entry of the journal, nor
--                  create, change or drop a table.
--   tad            the database, open to these roles only.
--
-- Then, for the owner and for each technician (the name is the one the
-- program's settings dialog gets as "Benutzer"):
--
--   ALTER ROLE tad_eigner PASSWORD '...';
--   CREATE ROLE k_weber LOGIN PASSWORD '...' IN ROLE tad_techniker;
--
-- and in pg_hba.conf a line that allows them only over TLS, with a password:
--
--   hostssl  tad  tad_eigner,+tad_techniker  10.0.0.0/8  scram-sha-256
--
-- The program requires TLS to any host but the local machine and checks the
-- server's certificate against the root certificate its settings name (or
-- ~/.postgresql/root.crt). Passwords are never kept in the program's settings:
-- each technician keeps theirs in ~/.pgpass (mode 0600), for example
--
--   server.firma.de:5432:tad:k_weber:...
--
-- or types it once per run when the program asks.

CREATE ROLE tad_eigner LOGIN;
CREATE ROLE tad_techniker NOLOGIN;
CREATE DATABASE tad OWNER tad_eigner ENCODING 'UTF8' TEMPLATE template0;

-- Nobody else may connect, nor make temporary tables there.
REVOKE ALL ON DATABASE tad FROM PUBLIC;
GRANT CONNECT ON DATABASE tad TO tad_techniker;

\connect tad

-- Only the owner creates tables; only the firm's roles look into the schema.
ALTER SCHEMA public OWNER TO tad_eigner;
REVOKE ALL ON SCHEMA public FROM PUBLIC;
GRANT USAGE ON SCHEMA public TO tad_techniker;
