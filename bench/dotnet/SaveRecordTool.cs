// The .NET serializer's side of the save stream comparisons, run under Mono:
//   serve FILE           reads the player record from FILE, then answers "write N" / "read N" on
//                        stdin with the nanoseconds N serializations / deserializations took
//   random SEED COUNT DIR  writes COUNT random records (seeded) as DIR/dotnet-I.sav, and
//                        each one's values as DIR/dotnet-I.txt
//   dump FILE...         prints the values of each record FILE holds to FILE.txt
// The value listing is one member a line, "name kind value...": i / f for an int / a float
// (floats by their bits), s for a string (- for null, else x and the UTF-8 bytes in hex),
// I / F / S for arrays of those (- for null, else the length and the elements).
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using System.Threading;

static class SaveRecordTool {
    static int Main(string[] args) {
        Thread.CurrentThread.CurrentCulture = CultureInfo.InvariantCulture;
        try {
            if (args.Length == 2 && args[0] == "serve") return Serve(args[1]);
            if (args.Length == 4 && args[0] == "random")
                return WriteRandom(int.Parse(args[1]), int.Parse(args[2]), args[3]);
            if (args.Length >= 2 && args[0] == "dump") {
                for (int i = 1; i < args.Length; ++i)
                    File.WriteAllText(args[i] + ".txt", Listing(Load(File.ReadAllBytes(args[i]))));
                return 0;
            }
        } catch (Exception e) {
            Console.Error.WriteLine("save-record-tool: " + e);
            return 1;
        }
        Console.Error.WriteLine("usage: save-record-tool serve FILE | random SEED COUNT DIR | dump FILE...");
        return 2;
    }

    static PlayerData Load(byte[] bytes) {
        using (var stream = new MemoryStream(bytes)) return (PlayerData)new BinaryFormatter().Deserialize(stream);
    }

    // One formatter and one stream for every call: the serializer's best case.
    static int Serve(string file) {
        var record = Load(File.ReadAllBytes(file));
        var formatter = new BinaryFormatter();
        var output = new MemoryStream();
        formatter.Serialize(output, record);
        var input = new MemoryStream(output.ToArray());
        object sink = null;
        Action write = () => {
            output.SetLength(0);
            formatter.Serialize(output, record);
        };
        Action read = () => {
            input.Position = 0;
            sink = formatter.Deserialize(input);
        };
        for (int i = 0; i < 200; ++i) {  // past the compiler's first calls
            write();
            read();
        }
        Console.Out.WriteLine("ready " + output.Length);
        Console.Out.Flush();
        string line;
        while ((line = Console.In.ReadLine()) != null) {
            var words = line.Split(' ');
            int n = words.Length == 2 ? int.Parse(words[1]) : 0;
            Action op = words[0] == "write" ? write : words[0] == "read" ? read : null;
            if (op == null || n <= 0) {
                Console.Out.WriteLine("error " + line);
            } else {
                var watch = Stopwatch.StartNew();
                for (int i = 0; i < n; ++i) op();
                watch.Stop();
                Console.Out.WriteLine((long)(watch.ElapsedTicks * (1e9 / Stopwatch.Frequency)));
            }
            Console.Out.Flush();
        }
        GC.KeepAlive(sink);
        return 0;
    }

    static int WriteRandom(int seed, int count, string dir) {
        var random = new Random(seed);
        for (int i = 0; i < count; ++i) {
            var record = RandomRecord(random);
            string path = Path.Combine(dir, "dotnet-" + i + ".sav");
            using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, record);
            File.WriteAllText(path.Replace(".sav", ".txt"), Listing(record));
        }
        return 0;
    }

    static readonly string[] Pieces = {"a", "Z", "7", " ", "용사", "마을", "ポチ", "犬", "🐟", "é", "\u0000", "\""};

    // Strings of every kind the stream must carry: null, empty, non-ASCII, long enough for a
    // two-byte length, and the same string object used again (which the stream shares).
    static string RandomText(Random random, List<string> used) {
        int pick = random.Next(8);
        if (pick == 0) return null;
        if (pick == 1) return "";
        if (pick == 2 && used.Count > 0) return used[random.Next(used.Count)];
        var text = new StringBuilder();
        int pieces = pick == 3 ? 60 + random.Next(40) : 1 + random.Next(8);
        for (int p = 0; p < pieces; ++p) text.Append(Pieces[random.Next(Pieces.Length)]);
        var s = text.ToString();
        used.Add(s);
        return s;
    }

    static int RandomInt(Random random) {
        int[] edges = {0, -1, 1, int.MinValue, int.MaxValue};
        return random.Next(4) == 0 ? edges[random.Next(edges.Length)] : random.Next(int.MinValue, int.MaxValue);
    }

    static float RandomFloat(Random random) {
        float[] edges = {0f, -0f, float.PositiveInfinity, float.NegativeInfinity, float.Epsilon, float.MaxValue};
        if (random.Next(4) == 0) return edges[random.Next(edges.Length)];
        return (float)((random.NextDouble() - 0.5) * Math.Pow(10, random.Next(-8, 9)));
    }

    // Array lengths from none to past what the game keeps, now and then null; string arrays
    // mostly null, with runs long enough for both run records.
    static int RandomLength(Random random) {
        int pick = random.Next(10);
        return pick == 0 ? -1 : pick == 1 ? 150 + random.Next(300) : random.Next(30);
    }

    static PlayerData RandomRecord(Random random) {
        var record = new PlayerData();
        var used = new List<string>();
        foreach (var f in Fields()) {
            var t = f.FieldType;
            if (t == typeof(int)) {
                f.SetValue(record, RandomInt(random));
            } else if (t == typeof(float)) {
                f.SetValue(record, RandomFloat(random));
            } else if (t == typeof(string)) {
                f.SetValue(record, RandomText(random, used));
            } else {
                int n = RandomLength(random);
                if (n < 0) continue;  // left null
                if (t == typeof(int[])) {
                    var a = new int[n];
                    for (int i = 0; i < n; ++i) a[i] = RandomInt(random);
                    f.SetValue(record, a);
                } else if (t == typeof(float[])) {
                    var a = new float[n];
                    for (int i = 0; i < n; ++i) a[i] = RandomFloat(random);
                    f.SetValue(record, a);
                } else {
                    var a = new string[n];
                    for (int i = 0; i < n; ++i) a[i] = random.Next(3) == 0 ? RandomText(random, used) : null;
                    f.SetValue(record, a);
                }
            }
        }
        return record;
    }

    static FieldInfo[] Fields() {
        var fields = typeof(PlayerData).GetFields(BindingFlags.Public | BindingFlags.Instance);
        Array.Sort(fields, (a, b) => a.MetadataToken.CompareTo(b.MetadataToken));  // declaration order
        return fields;
    }

    static string Bits(float f) { return BitConverter.ToUInt32(BitConverter.GetBytes(f), 0).ToString(); }

    static string Text(string s) {
        if (s == null) return "-";
        var hex = new StringBuilder("x");
        foreach (byte b in Encoding.UTF8.GetBytes(s)) hex.Append(b.ToString("x2"));
        return hex.ToString();
    }

    static string Listing(PlayerData record) {
        var o = new StringBuilder();
        foreach (var f in Fields()) {
            var t = f.FieldType;
            object v = f.GetValue(record);
            o.Append(f.Name).Append(' ');
            if (t == typeof(int)) {
                o.Append("i ").Append((int)v);
            } else if (t == typeof(float)) {
                o.Append("f ").Append(Bits((float)v));
            } else if (t == typeof(string)) {
                o.Append("s ").Append(Text((string)v));
            } else {
                o.Append(t == typeof(int[]) ? "I" : t == typeof(float[]) ? "F" : "S");
                var a = (Array)v;
                if (a == null) {
                    o.Append(" -");
                } else {
                    o.Append(' ').Append(a.Length);
                    foreach (object e in a)
                        o.Append(' ').Append(t == typeof(int[]) ? e.ToString()
                                             : t == typeof(float[]) ? Bits((float)e)
                                                                    : Text((string)e));
                }
            }
            o.Append('\n');
        }
        return o.ToString();
    }
}
