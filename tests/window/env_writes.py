# For gdb (env_writes_test.sh): runs the game to its first tick's drawing
# and prints a line for each change to its environment on the way, with the
# number of threads the game had then:
#   write FUNCTION NAME THREADS
#   drawn
import gdb

FIRST_ARGUMENT = {"i386:x86-64": "$rdi", "aarch64": "$x0"}


class EnvironmentWrite(gdb.Breakpoint):
    def stop(self):
        frame = gdb.selected_frame()
        register = FIRST_ARGUMENT.get(frame.architecture().name())
        name = "?"
        if register and self.location != "clearenv":
            value = gdb.parse_and_eval("(const char *)" + register)
            name = value.string().split("=")[0] or "?"
        threads = len(gdb.selected_inferior().threads())
        print("write %s %s %d" % (self.location, name, threads), flush=True)
        return False


class FirstDrawing(gdb.Breakpoint):
    def stop(self):
        print("drawn", flush=True)
        return True


gdb.execute("set pagination off")
gdb.execute("set confirm off")
gdb.execute("set print thread-events off")
gdb.execute("set print inferior-events off")
# The C library is loaded by the time main() runs.
gdb.Breakpoint("main", temporary=True)
gdb.execute("run")
for function in ("setenv", "unsetenv", "putenv", "clearenv"):
    EnvironmentWrite(function, internal=True)
FirstDrawing("MyFrame::DrawTick", internal=True)
gdb.execute("continue")
gdb.execute("kill")
